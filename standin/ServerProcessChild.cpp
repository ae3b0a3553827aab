#include "ServerProcessChild.h"

#include <csignal>
#include <initializer_list>
#include <sys/prctl.h>
#include <unistd.h>

int runAsServerProcess() {
    // A server process must die of the signals a real one dies of, whatever the parent had set.
    for (int signalNumber : {SIGTERM, SIGINT, SIGHUP, SIGPIPE})
        ::signal(signalNumber, SIG_DFL);
    sigset_t none;
    sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);

    // The parent set this between fork and exec, where it also checked that it was still
    // there; setting it again costs nothing and covers a start by hand.
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    for (;;)
        ::pause();
}
