<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs">
<context>
    <name>AtomicFile</name>
    <message>
        <source>Could not save %1: %2</source>
        <extracomment>%1 is a file path, %2 the reason from the system.</extracomment>
        <translation>Soubor %1 nelze uložit: %2</translation>
    </message>
</context>
<context>
    <name>GeneralSettingsRules</name>
    <message>
        <source>something else of that name is there</source>
        <translation>v tomto umístění již existuje jiná položka stejného názvu</translation>
    </message>
    <message>
        <source>The folder %1 could not be created (%2). The setting was not changed.</source>
        <extracomment>%1 is a folder path, %2 the reason from the system.</extracomment>
        <translation>Složku %1 nelze vytvořit (%2). Nastavení nebylo změněno.</translation>
    </message>
</context>
<context>
    <name>IndicatorPainter</name>
    <message>
        <source>Error</source>
        <extracomment>The tray item&apos;s word for a failing server.</extracomment>
        <translation>Chyba</translation>
    </message>
</context>
<context>
    <name>MailRelaySection</name>
    <message>
        <source>Server</source>
        <extracomment>The mail relay&apos;s (SMTP server&apos;s) host name.</extracomment>
        <translation>Server</translation>
    </message>
    <message>
        <source>Port</source>
        <extracomment>TCP port of the mail relay (a number such as 25 or 587).</extracomment>
        <translation>Port</translation>
    </message>
    <message>
        <source>From</source>
        <extracomment>Sender address of the alert mails.</extracomment>
        <translation>Odesílatel</translation>
    </message>
    <message>
        <source>Auth</source>
        <extracomment>Authentication method at the mail relay.</extracomment>
        <translation>Ověření</translation>
    </message>
    <message>
        <source>User</source>
        <extracomment>User name at the mail relay.</extracomment>
        <translation>Uživatel</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Heslo</translation>
    </message>
    <message>
        <source>TLS</source>
        <translation>TLS</translation>
    </message>
    <message>
        <source>STARTTLS</source>
        <translation>STARTTLS</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Zabezpečení</translation>
    </message>
    <message>
        <source>Test mail</source>
        <translation>Testovací e-mail</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>SMTP configuration is saved. Please restart PC to take effect.</source>
        <translation>Konfigurace SMTP byla uložena. Restartujte prosím PC, aby se změna projevila.</translation>
    </message>
    <message>
        <source>Enter Email to send test mail.</source>
        <translation>Zadejte e-mailovou adresu, na kterou se má odeslat testovací e-mail.</translation>
    </message>
</context>
<context>
    <name>MailRelaySettings</name>
    <message>
        <source>The mail relay needs a server and a port: until both are set, no alert mail can be sent.</source>
        <translation>Poštovní relay potřebuje server a port: dokud nejsou zadány oba údaje, nelze odeslat žádný e-mail s upozorněním.</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>Nerolan server</source>
        <translation>Server Nerolan</translation>
    </message>
</context>
<context>
    <name>PanelContent</name>
    <message>
        <source>Default www port is changed. Please restart PC to take effect.</source>
        <extracomment>The server&apos;s web interface port (HTTP or HTTPS) was stored; it takes effect after a restart of the computer.</extracomment>
        <translation>Webový port byl změněn. Restartujte prosím PC, aby se změna projevila.</translation>
    </message>
    <message>
        <source>Project Directory changed. Please restart PC to take effect.</source>
        <translation>Složka projektu byla změněna. Restartujte prosím PC, aby se změna projevila.</translation>
    </message>
    <message>
        <source>Data Log directory changed. Please restart PC to take effect.</source>
        <translation>Složka datového protokolu byla změněna. Restartujte prosím PC, aby se změna projevila.</translation>
    </message>
    <message>
        <source>off</source>
        <extracomment>Segments of a logging switch (the server records the log or not).</extracomment>
        <translation>Vyp</translation>
    </message>
    <message>
        <source>on</source>
        <extracomment>Segments of a logging switch.</extracomment>
        <translation>Zap</translation>
    </message>
    <message>
        <source>Server settings</source>
        <translation>Nastavení serveru</translation>
    </message>
    <message>
        <source>General</source>
        <extracomment>Tab titles of the panel.</extracomment>
        <translation>Obecné</translation>
    </message>
    <message>
        <source>Serial</source>
        <extracomment>Tab with the map of the server&apos;s serial ports.</extracomment>
        <translation>Sériové porty</translation>
    </message>
    <message>
        <source>Mail</source>
        <extracomment>Tab with the mail relay (SMTP) for e-mail alerts.</extracomment>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>SMS</source>
        <extracomment>Tab with the GSM modem for SMS alerts.</extracomment>
        <translation>SMS</translation>
    </message>
    <message>
        <source>Open Nerolan</source>
        <translation>Otevřít Nerolan</translation>
    </message>
    <message>
        <source>User log</source>
        <extracomment>Switch: whether the server logs what its users do.</extracomment>
        <translation>Protokol uživatelů</translation>
    </message>
    <message>
        <source>Alarm log</source>
        <extracomment>Switch: whether the server logs its alarms.</extracomment>
        <translation>Protokol alarmů</translation>
    </message>
    <message>
        <source>Data log</source>
        <extracomment>Switch: whether the server records its data log (measured values over time).</extracomment>
        <translation>Datový protokol</translation>
    </message>
    <message>
        <source>HTTP port</source>
        <extracomment>TCP port of the server&apos;s web interface.</extracomment>
        <translation>Port HTTP</translation>
    </message>
    <message>
        <source>HTTPS port</source>
        <extracomment>TCP port of the server&apos;s web interface.</extracomment>
        <translation>Port HTTPS</translation>
    </message>
    <message>
        <source>Language</source>
        <extracomment>The language of the server&apos;s own user interface (not of this program).</extracomment>
        <translation>Jazyk</translation>
    </message>
    <message>
        <source>Log limit</source>
        <extracomment>Check box: limit the size of the data log; the field beside it holds the limit.</extracomment>
        <translation>Limit protokolu</translation>
    </message>
    <message>
        <source>Project folder…</source>
        <extracomment>Button: choose the folder of the server&apos;s project.</extracomment>
        <translation>Složka projektu…</translation>
    </message>
    <message>
        <source>Data log folder…</source>
        <extracomment>Button: choose the folder the server writes its data log to.</extracomment>
        <translation>Složka datového protokolu…</translation>
    </message>
    <message>
        <source>Lock settings</source>
        <extracomment>Button: lock the general settings behind a password.</extracomment>
        <translation>Zamknout nastavení</translation>
    </message>
    <message>
        <source>Unlock settings</source>
        <translation>Odemknout nastavení</translation>
    </message>
    <message>
        <source>ERROR:</source>
        <extracomment>Caption before the server&apos;s error text.</extracomment>
        <translation>CHYBA:</translation>
    </message>
    <message>
        <source>Server running</source>
        <translation>Server běží</translation>
    </message>
    <message>
        <source>Status:</source>
        <extracomment>Caption before the server&apos;s state in the panel.</extracomment>
        <translation>Stav:</translation>
    </message>
    <message>
        <source>%1 size</source>
        <extracomment>Screen reader name of the log limit&apos;s size field; %1 is the check box&apos;s caption.</extracomment>
        <translation>%1 – velikost</translation>
    </message>
    <message>
        <source>Another program changed the settings files. What you were changing is kept as you left it; the other values show the files.</source>
        <extracomment>Shown in the panel when another program changed a configuration file while the operator was changing one of its values in the panel.</extracomment>
        <translation>Jiný program změnil soubory nastavení. Co jste právě měnili, zůstává tak, jak jste to nechali; ostatní hodnoty ukazují obsah souborů.</translation>
    </message>
</context>
<context>
    <name>PanelController</name>
    <message>
        <source>Cannot launch %1.</source>
        <translation>%1 nelze spustit.</translation>
    </message>
    <message>
        <source>Cannot open the web interface: the HTTP port %1 is not a valid port.</source>
        <translation>Webové rozhraní nelze otevřít: HTTP port %1 není platný port.</translation>
    </message>
    <message>
        <source>Cannot open %1 in the default browser: %2.

Open that address in a web browser to reach the server&apos;s web interface.</source>
        <extracomment>%1 is the web interface&apos;s address, %2 what the opener said, in English.</extracomment>
        <translation>%1 nelze otevřít ve výchozím prohlížeči: %2.

Chcete-li se dostat k webovému rozhraní serveru, otevřete tuto adresu ve webovém prohlížeči.</translation>
    </message>
</context>
<context>
    <name>PanelTexts</name>
    <message>
        <source>Project Locked</source>
        <extracomment>Button in the state &quot;the server&apos;s project is locked&quot;.</extracomment>
        <translation>Projekt zamčen</translation>
    </message>
    <message>
        <source>Lock Project</source>
        <extracomment>Button: lock the server&apos;s project against changes.</extracomment>
        <translation>Zamknout projekt</translation>
    </message>
</context>
<context>
    <name>SerialPortSection</name>
    <message>
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Serial port %1</source>
        <extracomment>Screen reader name of a serial port field; %1 is the slot number (0-5).</extracomment>
        <translation>Sériový port %1</translation>
    </message>
</context>
<context>
    <name>ServerFolderChooser</name>
    <message>
        <source>No Nerolan server found at %1: it has no folder %2. Choose the folder the server is installed in.</source>
        <extracomment>%1 is the chosen folder, %2 the folder inside it that the server would have.</extracomment>
        <translation>V umístění %1 nebyl nalezen žádný server Nerolan: chybí složka %2. Vyberte složku, do které je server nainstalován.</translation>
    </message>
    <message>
        <source>The server folder %1 is used now but could not be remembered for the next start: %2</source>
        <extracomment>%1 is a folder path; %2 says why the settings file could not be written.</extracomment>
        <translation>Složka serveru %1 se nyní používá, ale nepodařilo se ji uložit pro příští spuštění: %2</translation>
    </message>
    <message>
        <source>Choose server folder…</source>
        <extracomment>Button and tray menu item: choose the folder the Nerolan server is installed in.</extracomment>
        <translation>Vybrat složku serveru…</translation>
    </message>
</context>
<context>
    <name>ServerProgramAccount</name>
    <message>
        <source>%1 can be changed by %2; %3 is not run as %4 from there.</source>
        <extracomment>%1 is a file or folder of the server, %2 who besides root can change it (an account such as &quot;nobody (uid 65534)&quot;, or one of the phrases below), %3 the alerting tool&apos;s path, %4 the account it would have run as, such as &quot;root (uid 0)&quot;.</extracomment>
        <translation>%1 může měnit %2; %3 se odtud jako %4 nespouští.</translation>
    </message>
    <message>
        <source>%1 is a symbolic link in a folder of root; root runs no program of the server through a link.</source>
        <extracomment>%1 is the path of the link. root is the system&apos;s administrator account.</extracomment>
        <translation>%1 je symbolický odkaz ve složce uživatele root; root nespouští žádný program serveru přes odkaz.</translation>
    </message>
    <message>
        <source>%1 belongs to uid %2, which has no account on this system; %3 is not run.</source>
        <extracomment>%1 is a file or folder, %2 a user id number, %3 the alerting tool&apos;s path.</extracomment>
        <translation>%1 patří uid %2, které v tomto systému nemá žádný účet; %3 se nespouští.</translation>
    </message>
    <message>
        <source>%1 could not be examined (%2); %3 is not run.</source>
        <extracomment>%1 is a file or folder, %2 the system&apos;s reason (English), %3 the alerting tool&apos;s path.</extracomment>
        <translation>%1 nelze prověřit (%2); %3 se nespouští.</translation>
    </message>
    <message>
        <source>%1 does not lie in the server folder %2; it is not run.</source>
        <extracomment>%1 is the alerting tool&apos;s path, %2 the server folder.</extracomment>
        <translation>%1 neleží ve složce serveru %2; nespouští se.</translation>
    </message>
    <message>
        <source>the group %1 (gid %2)</source>
        <extracomment>Completes &quot;... can be changed by %2&quot;: %1 is a group&apos;s name, %2 its number.</extracomment>
        <translation>skupina %1 (gid %2)</translation>
    </message>
    <message>
        <source>every account</source>
        <extracomment>Completes &quot;... can be changed by %2&quot;.</extracomment>
        <translation>každý účet</translation>
    </message>
    <message>
        <source>the accounts its access control list names</source>
        <extracomment>Completes &quot;... can be changed by %2&quot;.</extracomment>
        <translation>účty uvedené v jeho seznamu řízení přístupu</translation>
    </message>
</context>
<context>
    <name>SettingsLockRules</name>
    <message>
        <source>Enter Password to Lock Settings</source>
        <translation>Zadejte heslo pro zamknutí nastavení</translation>
    </message>
    <message>
        <source>Enter Password to Unlock Settings</source>
        <translation>Zadejte heslo pro odemknutí nastavení</translation>
    </message>
    <message>
        <source>Wrong Password entered!</source>
        <translation>Zadáno nesprávné heslo!</translation>
    </message>
</context>
<context>
    <name>SmsModemSection</name>
    <message>
        <source>PIN</source>
        <translation>PIN</translation>
    </message>
    <message>
        <source>Centre</source>
        <extracomment>The SMS service centre number of the mobile network.</extracomment>
        <translation>SMS centrum</translation>
    </message>
    <message>
        <source>Max SMS</source>
        <extracomment>How many SMS the modem may send (a limit).</extracomment>
        <translation>Max. SMS</translation>
    </message>
    <message>
        <source>Port</source>
        <extracomment>The serial port (device) the GSM modem is connected to, not a TCP port.</extracomment>
        <translation>Port</translation>
    </message>
    <message>
        <source>Speed</source>
        <extracomment>Serial line speed in baud.</extracomment>
        <translation>Rychlost</translation>
    </message>
    <message>
        <source>Stop bits</source>
        <translation>Stop bity</translation>
    </message>
    <message>
        <source>Data bits</source>
        <translation>Datové bity</translation>
    </message>
    <message>
        <source>Parity</source>
        <translation>Parita</translation>
    </message>
    <message>
        <source>No</source>
        <extracomment>Segments of the parity switch.</extracomment>
        <translation>Ne</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ano</translation>
    </message>
    <message>
        <source>Flow ctrl</source>
        <extracomment>Hardware flow control of the serial line (abbreviated to fit).</extracomment>
        <translation>Řízení toku</translation>
    </message>
    <message>
        <source>Off</source>
        <extracomment>Segments of a switch.</extracomment>
        <translation>Vyp</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Zap</translation>
    </message>
    <message>
        <source>XON/XOFF</source>
        <translation>XON/XOFF</translation>
    </message>
    <message>
        <source>Test SMS</source>
        <translation>Testovací SMS</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>SMS configuration is saved. Please restart PC to take effect.</source>
        <translation>Konfigurace SMS byla uložena. Restartujte prosím PC, aby se změna projevila.</translation>
    </message>
    <message>
        <source>Enter phone number to send test SMS to.</source>
        <translation>Zadejte telefonní číslo, na které se má odeslat testovací SMS.</translation>
    </message>
</context>
<context>
    <name>SmsRequestSender</name>
    <message>
        <source>The SMS request port did not take the request in time.</source>
        <translation>Port požadavků SMS nepřijal požadavek včas.</translation>
    </message>
    <message>
        <source>The phone number holds characters other than 7-bit ASCII.</source>
        <translation>Telefonní číslo obsahuje jiné znaky než 7bitové ASCII.</translation>
    </message>
</context>
<context>
    <name>StartAtLogin</name>
    <message>
        <source>Cannot create the folder %1.</source>
        <translation>Složku %1 nelze vytvořit.</translation>
    </message>
    <message>
        <source>Cannot remove %1: %2.</source>
        <extracomment>%1 is a file path, %2 the reason from the system.</extracomment>
        <translation>%1 nelze odstranit: %2.</translation>
    </message>
</context>
<context>
    <name>StatusItemView</name>
    <message>
        <source>%1: %2</source>
        <extracomment>The tray item&apos;s tooltip: %1 is the word &quot;Error&quot;, %2 the error text.</extracomment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>StepperControl</name>
    <message>
        <source>Increase %1</source>
        <extracomment>Screen reader name of the stepper&apos;s up arrow; %1 is the caption of the value.</extracomment>
        <translation>Zvýšit: %1</translation>
    </message>
    <message>
        <source>Decrease %1</source>
        <extracomment>Screen reader name of the stepper&apos;s down arrow; %1 is the caption of the value.</extracomment>
        <translation>Snížit: %1</translation>
    </message>
    <message>
        <source>%1 arrows</source>
        <extracomment>Screen reader name of the stepper&apos;s pair of arrows; %1 is the caption of the value.</extracomment>
        <translation>%1 – šipky</translation>
    </message>
</context>
<context>
    <name>SupervisionNotifier</name>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>Nerolan server</source>
        <extracomment>Title of the desktop notifications about the server.</extracomment>
        <translation>Server Nerolan</translation>
    </message>
    <message>
        <source>The server is running again.</source>
        <translation>Server opět běží.</translation>
    </message>
</context>
<context>
    <name>SupervisionPhase</name>
    <message>
        <source>Checking…</source>
        <extracomment>The server&apos;s state is not known yet (shown in the tray item and the panel).</extracomment>
        <translation>Probíhá kontrola…</translation>
    </message>
    <message>
        <source>Waiting for the server&apos;s processes</source>
        <extracomment>One check found the server&apos;s processes missing; the next check decides.</extracomment>
        <translation>Čeká se na procesy serveru</translation>
    </message>
    <message>
        <source>No Nerolan server found at %1</source>
        <extracomment>%1 is a folder path.</extracomment>
        <translation>V umístění %1 nebyl nalezen žádný server Nerolan</translation>
    </message>
</context>
<context>
    <name>TestMailOutcome</name>
    <message>
        <source>the shell to run the alerting tool could not be started.</source>
        <extracomment>Completes &quot;The test mail was not sent: %1&quot;. The alerting tool is the server&apos;s program that sends alert mail.</extracomment>
        <translation>shell pro spuštění nástroje pro upozornění se nepodařilo spustit.</translation>
    </message>
    <message>
        <source>the alerting tool did not finish in time (%1 s) and was stopped.</source>
        <extracomment>%1 is a number of seconds.</extracomment>
        <translation>nástroj pro upozornění neskončil včas (%1 s) a byl ukončen.</translation>
    </message>
    <message>
        <source>the alerting tool ended abnormally.</source>
        <translation>nástroj pro upozornění skončil abnormálně.</translation>
    </message>
    <message>
        <source>the alerting tool exited with status %1 (the shell did not find it).</source>
        <extracomment>%1 is the exit status number.</extracomment>
        <translation>nástroj pro upozornění skončil se stavem %1 (shell jej nenašel).</translation>
    </message>
    <message>
        <source>the alerting tool exited with status %1 (the shell could not run it).</source>
        <translation>nástroj pro upozornění skončil se stavem %1 (shell jej nemohl spustit).</translation>
    </message>
    <message>
        <source>the alerting tool exited with status %1.</source>
        <translation>nástroj pro upozornění skončil se stavem %1.</translation>
    </message>
    <message>
        <source>It printed nothing.</source>
        <translation>Nic nevypsal.</translation>
    </message>
    <message>
        <source>The test mail was not sent: %1</source>
        <extracomment>%1 says how the run of the alerting tool ended.</extracomment>
        <translation>Testovací e-mail nebyl odeslán: %1</translation>
    </message>
    <message>
        <source>Email has been sent, please check your mailbox.</source>
        <translation>E-mail byl odeslán, zkontrolujte prosím svou poštovní schránku.</translation>
    </message>
    <message>
        <source>On standard error:
%1</source>
        <extracomment>%1 is what the alerting tool wrote to its standard error, on the lines below.</extracomment>
        <translation>Na standardní chybový výstup:
%1</translation>
    </message>
    <message>
        <source>On standard output:
%1</source>
        <extracomment>%1 is what the alerting tool wrote to its standard output, on the lines below.</extracomment>
        <translation>Na standardní výstup:
%1</translation>
    </message>
</context>
<context>
    <name>TestSmsOutcome</name>
    <message>
        <source>SMS has been sent.</source>
        <extracomment>Shown after the test SMS request was handed to the server.</extracomment>
        <translation>SMS byla odeslána.</translation>
    </message>
    <message>
        <source>The test SMS request could not be delivered: %1</source>
        <extracomment>%1 says why (the SMS request port did not answer, refused, ...).</extracomment>
        <translation>Požadavek na testovací SMS nelze doručit: %1</translation>
    </message>
</context>
<context>
    <name>TrayMenu</name>
    <message>
        <source>Open panel</source>
        <translation>Otevřít panel</translation>
    </message>
    <message>
        <source>Open web interface</source>
        <translation>Otevřít webové rozhraní</translation>
    </message>
    <message>
        <source>Start at login</source>
        <translation>Spustit po přihlášení</translation>
    </message>
    <message>
        <source>About nerolan-menubar</source>
        <translation>O aplikaci nerolan-menubar</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Ukončit</translation>
    </message>
    <message>
        <source>nerolan-menubar %1

Server root: %2
Control port: %3
SMS port: %4

Qt %5

Log lines go to the system log (journal) as nerolan-menubar, and to standard error.</source>
        <extracomment>%1 is the version, %2 the server&apos;s install folder, %3 and %4 TCP port numbers on this machine, %5 the Qt version.</extracomment>
        <translation>nerolan-menubar %1

Složka serveru: %2
Řídicí port: %3
Port SMS: %4

Qt %5

Řádky protokolu se zapisují do systémového protokolu (journal) pod názvem nerolan-menubar a na standardní chybový výstup.</translation>
    </message>
    <message>
        <source>Panel at</source>
        <extracomment>Tray submenu: the screen corner where the panel opens when the tray does not say where its item is.</extracomment>
        <translation>Umístění panelu</translation>
    </message>
    <message>
        <source>Top right</source>
        <translation>Vpravo nahoře</translation>
    </message>
    <message>
        <source>Bottom right</source>
        <translation>Vpravo dole</translation>
    </message>
    <message>
        <source>Top left</source>
        <translation>Vlevo nahoře</translation>
    </message>
    <message>
        <source>Bottom left</source>
        <translation>Vlevo dole</translation>
    </message>
</context>
<context>
    <name>myTask</name>
    <message>
        <source>Process: %1 is not running. Please restart PC</source>
        <extracomment>The names of the server&apos;s processes that were not found take the place of %1 (they are names and stay as they are).</extracomment>
        <translation>Neběžící procesy: %1. Restartujte prosím PC.</translation>
    </message>
    <message>
        <source>Communication module is not responding. Please restart PC.</source>
        <translation>Komunikační modul neodpovídá. Restartujte prosím PC.</translation>
    </message>
    <message>
        <source>The process list could not be read: %1</source>
        <extracomment>%1 is the process lister&apos;s own message, in English as the system gave it.</extracomment>
        <translation>Seznam procesů nelze načíst: %1</translation>
    </message>
</context>
</TS>
