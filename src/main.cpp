// Wired up once the supervision core is in.
int main() { return 0; }
