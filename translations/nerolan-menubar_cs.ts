<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs">
<context>
    <name>AppSettings</name>
    <message>
        <source>%1 cannot be read, so it was left as it is</source>
        <extracomment>Why a choice could not be remembered: %1 is the app&apos;s own settings file.</extracomment>
        <translation>%1 nelze přečíst, a proto se ponechává beze změny</translation>
    </message>
    <message>
        <source>cannot create the folder %1</source>
        <extracomment>Why a choice could not be remembered: %1 is a folder path.</extracomment>
        <translation>složku %1 nelze vytvořit</translation>
    </message>
    <message>
        <source>%1 is not a valid settings file, so it was left as it is</source>
        <extracomment>Why a choice could not be remembered: %1 is the app&apos;s own settings file.</extracomment>
        <translation>%1 není platný soubor nastavení, a proto se ponechává beze změny</translation>
    </message>
    <message>
        <source>cannot write %1</source>
        <extracomment>Why a choice could not be remembered: %1 is the app&apos;s own settings file.</extracomment>
        <translation>do %1 nelze zapisovat</translation>
    </message>
</context>
<context>
    <name>DesktopOpener</name>
    <message>
        <source>no program to open it with</source>
        <extracomment>Why an address could not be opened: no opener program (such as xdg-open) is set.</extracomment>
        <translation>není k dispozici žádný program, kterým by ji bylo možné otevřít</translation>
    </message>
    <message>
        <source>%1 could not be started (%2)</source>
        <extracomment>Why an address could not be opened: %1 is the opener program (such as xdg-open), %2 the reason.</extracomment>
        <translation>%1 se nepodařilo spustit (%2)</translation>
    </message>
    <message>
        <source>%1 ended with status %2</source>
        <extracomment>Why an address could not be opened: %1 is the opener program (such as xdg-open), %2 its exit status.</extracomment>
        <translation>%1 skončil s návratovým kódem %2</translation>
    </message>
    <message>
        <source>%1 ended with status %2: %3</source>
        <extracomment>Why an address could not be opened: %1 is the opener program (such as xdg-open), %2 its exit status, %3 its last line of output as it said it.</extracomment>
        <translation>%1 skončil s návratovým kódem %2: %3</translation>
    </message>
    <message>
        <source>%1 crashed</source>
        <extracomment>Why an address could not be opened: %1 is the opener program.</extracomment>
        <translation>%1 havaroval</translation>
    </message>
    <message>
        <source>%1 crashed: %2</source>
        <extracomment>Why an address could not be opened: %1 is the opener program, %2 its last line of output as it said it.</extracomment>
        <translation>%1 havaroval: %2</translation>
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
    <name>ListOfNames</name>
    <message>
        <source>, </source>
        <extracomment>Between the items of a list of names in a sentence (&quot;database, gate&quot;). Japanese and Chinese use &quot;、&quot; without a space.</extracomment>
        <translation>, </translation>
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
    <message>
        <source>off</source>
        <extracomment>Authentication at the mail relay: none. Like the &quot;off&quot; of the panel&apos;s switches.</extracomment>
        <translation>Vypnuto</translation>
    </message>
    <message>
        <source>login</source>
        <extracomment>Authentication at the mail relay by the method named LOGIN: a name, as the relay client and mail servers write it.</extracomment>
        <translation>login</translation>
    </message>
    <message>
        <source>plain</source>
        <extracomment>Authentication at the mail relay by the method named PLAIN: a name, as the relay client and mail servers write it.</extracomment>
        <translation>plain</translation>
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
        <translation>Složka záznamu dat byla změněna. Restartujte prosím PC, aby se změna projevila.</translation>
    </message>
    <message>
        <source>off</source>
        <extracomment>Segments of a logging switch (the server records the log or not).</extracomment>
        <translation>Vypnuto</translation>
    </message>
    <message>
        <source>on</source>
        <extracomment>Segments of a logging switch.</extracomment>
        <translation>Zapnuto</translation>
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
        <translation>Záznam dat</translation>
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
        <translation>Složka záznamu dat…</translation>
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
        <source>%1 is out of range: the settings file holds numbers from %2 to %3. The setting was not changed.</source>
        <extracomment>%1 is the number the operator typed, %2 and %3 the smallest and largest number the server&apos;s settings file holds.</extracomment>
        <translation>%1 je mimo rozsah: soubor nastavení pojme čísla od %2 do %3. Nastavení nebylo změněno.</translation>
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
        <translation>Webové rozhraní nelze otevřít: port HTTP %1 není platný port.</translation>
    </message>
    <message>
        <source>Cannot open %1 in the default browser: %2.

Open that address in a web browser to reach the server&apos;s web interface.</source>
        <extracomment>%1 is the web interface&apos;s address, %2 why the opener could not open it.</extracomment>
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
    <name>ProcessListing</name>
    <message>
        <source>%1 crashed and printed nothing</source>
        <translation>%1 havaroval a nic nevypsal</translation>
    </message>
    <message>
        <source>%1 crashed: %2</source>
        <translation>%1 havaroval: %2</translation>
    </message>
    <message>
        <source>%1 exited with status %2 and printed nothing</source>
        <translation>%1 skončil s návratovým kódem %2 a nic nevypsal</translation>
    </message>
    <message>
        <source>%1 exited with status %2: %3</source>
        <translation>%1 skončil s návratovým kódem %2: %3</translation>
    </message>
    <message>
        <source>%1 printed nothing</source>
        <translation>%1 nic nevypsal</translation>
    </message>
    <message>
        <source>%1 printed no process table: %2</source>
        <translation>%1 nevypsal tabulku procesů: %2</translation>
    </message>
    <message>
        <source>%1 could not be started: %2</source>
        <extracomment>%1 is the process lister&apos;s path (such as /bin/ps), %2 the reason.</extracomment>
        <translation>%1 se nepodařilo spustit: %2</translation>
    </message>
    <message>
        <source>%1 did not finish within %2 ms and was killed</source>
        <extracomment>%1 is the process lister&apos;s path (such as /bin/ps), %2 a number of milliseconds.</extracomment>
        <translation>%1 neskončil do %2 ms, a byl proto ukončen</translation>
    </message>
    <message>
        <source>%1 did not start within %2 ms</source>
        <extracomment>%1 is the process lister&apos;s path (such as /bin/ps), %2 a number of milliseconds.</extracomment>
        <translation>%1 se nespustil do %2 ms</translation>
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
    <name>ServerConfiguration</name>
    <message>
        <source>%1 was readable by other accounts (mode %2); it is now %3, as the mail relay client accepts no other.</source>
        <extracomment>%1 is a file path, %2 and %3 file modes such as 0644 and 0600.</extracomment>
        <translation>%1 byl čitelný pro jiné účty (oprávnění %2); nyní má oprávnění %3, protože klient relay jiná nepřijímá.</translation>
    </message>
    <message>
        <source>it belongs to %1, and saved by %2 it would belong to %2 with mode %3, which %1 cannot read (the server may run as %1); save it as %1 or as root</source>
        <extracomment>The reason a file was not saved: %1 and %2 are account names, %3 a file mode such as 0600. root is the system&apos;s administrator account.</extracomment>
        <translation>soubor patří uživateli %1; kdyby jej uložil %2, patřil by uživateli %2 s oprávněním %3, se kterým jej %1 nemůže číst (server může běžet jako %1); uložte jej jako %1 nebo jako root</translation>
    </message>
    <message>
        <source>the file is not writable (%1)</source>
        <extracomment>The reason a file was not saved: %1 is the reason from the system.</extracomment>
        <translation>do souboru nelze zapisovat (%1)</translation>
    </message>
    <message>
        <source>the folder %1 was replaced while it was being saved</source>
        <extracomment>The reason a file was not saved: %1 is a folder path.</extracomment>
        <translation>složka %1 byla během ukládání nahrazena</translation>
    </message>
    <message>
        <source>the file cannot be read (%1), so it was left as it is</source>
        <extracomment>The reason a file was not saved: %1 says why it could not be read.</extracomment>
        <translation>soubor nelze přečíst (%1), a proto se ponechává beze změny</translation>
    </message>
    <message>
        <source>another program kept changing the file</source>
        <extracomment>The reason a file was not saved: it changed again each time it was read.</extracomment>
        <translation>jiný program soubor neustále měnil</translation>
    </message>
    <message>
        <source>Could not save %1: %2</source>
        <extracomment>%1 is a file path, %2 the reason.</extracomment>
        <translation>Soubor %1 nelze uložit: %2</translation>
    </message>
    <message>
        <source>another writer of the settings in %1 (%2) kept them locked for more than %3 s, so nothing was changed; try again</source>
        <extracomment>%1 is a folder path, %2 who held the lock (one or more processes, such as &quot;process 1234 (nerolanctl) of nerolan&quot;), %3 a number of seconds.</extracomment>
        <translation>jiný program zapisující nastavení v %1 (%2) je držel zamčená déle než %3 s, proto nebylo nic změněno; zkuste to znovu</translation>
    </message>
    <message>
        <source>a process that is gone now</source>
        <extracomment>Who held the lock: the process let go of it and ended meanwhile.</extracomment>
        <translation>proces, který již skončil</translation>
    </message>
    <message>
        <source>the folder %1 cannot be locked against other writers (%2)</source>
        <extracomment>%1 is a folder path, %2 the reason from the system.</extracomment>
        <translation>složku %1 nelze zamknout proti jiným zapisujícím programům (%2)</translation>
    </message>
    <message>
        <source>a regular file</source>
        <extracomment>What a path is, completing &quot;%1 is %2, not a folder&quot;.</extracomment>
        <translation>běžný soubor</translation>
    </message>
    <message>
        <source>a folder</source>
        <extracomment>What a path is, completing &quot;%1 is %2, not a regular file&quot;.</extracomment>
        <translation>složka</translation>
    </message>
    <message>
        <source>a symbolic link</source>
        <extracomment>What a path is, completing &quot;%1 is %2, not a regular file&quot;.</extracomment>
        <translation>symbolický odkaz</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <extracomment>What a path is, completing &quot;%1 is %2, not a regular file&quot;.</extracomment>
        <translation>pojmenovaná roura</translation>
    </message>
    <message>
        <source>a character device</source>
        <extracomment>What a path is, completing &quot;%1 is %2, not a regular file&quot;.</extracomment>
        <translation>znakové zařízení</translation>
    </message>
    <message>
        <source>a block device</source>
        <extracomment>What a path is, completing &quot;%1 is %2, not a regular file&quot;.</extracomment>
        <translation>blokové zařízení</translation>
    </message>
    <message>
        <source>a socket</source>
        <extracomment>What a path is, completing &quot;%1 is %2, not a regular file&quot;.</extracomment>
        <translation>soket</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <extracomment>What a path is, completing &quot;%1 is %2, not a regular file&quot;.</extracomment>
        <translation>jiný než běžný soubor</translation>
    </message>
    <message>
        <source>the folder %1 cannot be opened (%2)</source>
        <extracomment>%1 is a folder path, %2 the reason from the system.</extracomment>
        <translation>složku %1 nelze otevřít (%2)</translation>
    </message>
    <message>
        <source>%1 is %2, not a folder; links in the server&apos;s folders are not followed</source>
        <extracomment>%1 is a path, %2 what is there instead, such as &quot;a symbolic link&quot;.</extracomment>
        <translation>%1 je %2, nikoli složka; odkazy ve složkách serveru se nenásledují</translation>
    </message>
    <message>
        <source>a process outside this one&apos;s view</source>
        <extracomment>A process holding the lock that this program cannot see (another PID namespace).</extracomment>
        <translation>proces, který tento program nevidí</translation>
    </message>
    <message>
        <source>process %1 (%2) of %3</source>
        <extracomment>%1 is a process id, %2 the program&apos;s name, %3 the account it runs as.</extracomment>
        <translation>proces %1 (%2) uživatele %3</translation>
    </message>
    <message>
        <source>process %1 (%2)</source>
        <extracomment>%1 is a process id, %2 the program&apos;s name.</extracomment>
        <translation>proces %1 (%2)</translation>
    </message>
    <message>
        <source>process %1 of %2</source>
        <extracomment>%1 is a process id, %2 the account it runs as.</extracomment>
        <translation>proces %1 uživatele %2</translation>
    </message>
    <message>
        <source>process %1</source>
        <extracomment>%1 is a process id.</extracomment>
        <translation>proces %1</translation>
    </message>
    <message>
        <source>the rights of %1, the owner of the folder, could not be taken</source>
        <extracomment>%1 is the name of an account of this system.</extracomment>
        <translation>nepodařilo se převzít oprávnění uživatele %1, vlastníka složky</translation>
    </message>
    <message>
        <source>The folder %1 could not be created (%2). The setting was not changed.</source>
        <extracomment>%1 is a folder path, %2 the reason.</extracomment>
        <translation>Složku %1 nelze vytvořit (%2). Nastavení nebylo změněno.</translation>
    </message>
    <message>
        <source>something else of that name is there</source>
        <extracomment>The reason why a folder could not be created: a file (or anything but a folder) of the folder&apos;s name is there already.</extracomment>
        <translation>v tomto umístění již existuje jiná položka se stejným názvem</translation>
    </message>
    <message>
        <source>The project folder %1 has a name that is not UTF-8 text; it cannot be stored. The setting was not changed.</source>
        <extracomment>%1 is the folder&apos;s path as far as it can be shown.</extracomment>
        <translation>Název složky projektu %1 není text v UTF-8, a nelze jej proto uložit. Nastavení nebylo změněno.</translation>
    </message>
    <message>
        <source>The data-log folder %1 has a name that is not UTF-8 text; it cannot be stored. The setting was not changed.</source>
        <extracomment>%1 is the folder&apos;s path as far as it can be shown.</extracomment>
        <translation>Název složky záznamu dat %1 není text v UTF-8, a nelze jej proto uložit. Nastavení nebylo změněno.</translation>
    </message>
    <message>
        <source>The project folder</source>
        <translation>Složka projektu</translation>
    </message>
    <message>
        <source>The data-log folder</source>
        <translation>Složka záznamu dat</translation>
    </message>
    <message>
        <source>%1 The setting was not changed.</source>
        <extracomment>%1 is a whole sentence that says why a folder was refused.</extracomment>
        <translation>%1 Nastavení nebylo změněno.</translation>
    </message>
    <message>
        <source>The SMTP server</source>
        <translation>Server SMTP</translation>
    </message>
    <message>
        <source>The SMTP port</source>
        <translation>Port SMTP</translation>
    </message>
    <message>
        <source>The sender address</source>
        <translation>Adresa odesílatele</translation>
    </message>
    <message>
        <source>The SMTP user</source>
        <translation>Uživatel SMTP</translation>
    </message>
    <message>
        <source>The SMTP password</source>
        <translation>Heslo SMTP</translation>
    </message>
    <message>
        <source>TLS cannot be off while STARTTLS is on: the relay client would send the password in clear text.</source>
        <translation>TLS nemůže být vypnuto, dokud je zapnuto STARTTLS: klient relay by odeslal heslo jako prostý text.</translation>
    </message>
    <message>
        <source>The mail relay needs a server and a port: until both are set, no alert mail can be sent.</source>
        <translation>Pro poštovní relay je nutné zadat server a port: dokud nebudou zadány oba údaje, nelze odeslat žádný alarmový e-mail.</translation>
    </message>
    <message>
        <source>%1 is %2, not a regular file; it was left as it is</source>
        <extracomment>%1 is a file path, %2 what is there instead, such as &quot;a named pipe&quot;.</extracomment>
        <translation>%1 je %2, nikoli běžný soubor; ponechává se beze změny</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <extracomment>%1 is a file path, %2 the reason.</extracomment>
        <translation>%1 nelze přečíst: %2</translation>
    </message>
    <message>
        <source>%1 cannot be looked at (%2)</source>
        <extracomment>%1 is a file path, %2 the reason from the system.</extracomment>
        <translation>%1 nelze prověřit (%2)</translation>
    </message>
    <message>
        <source>%1 holds %2 bytes, more than a settings file ever holds (%3 at most); it was left as it is</source>
        <extracomment>%1 is a file path, %2 and %3 numbers of bytes.</extracomment>
        <translation>%1 obsahuje %2 bajtů, víc, než kdy soubor nastavení obsahuje (nejvýše %3); ponechává se beze změny</translation>
    </message>
    <message>
        <source>%1 grew beyond %2 bytes while it was read; it was left as it is</source>
        <extracomment>%1 is a file path, %2 a number of bytes.</extracomment>
        <translation>velikost %1 během čtení přesáhla %2 bajtů; ponechává se beze změny</translation>
    </message>
    <message>
        <source>%1 cannot begin with a tab: the relay client would drop it.</source>
        <extracomment>%1 names a field as the subject of the sentence, e.g. &quot;The SMTP user&quot;.</extracomment>
        <translation>%1 nesmí začínat tabulátorem: klient relay by jej vypustil.</translation>
    </message>
    <message>
        <source>%1 cannot end with a tab: the relay client would drop it.</source>
        <extracomment>%1 names a field as the subject of the sentence, e.g. &quot;The SMTP user&quot;.</extracomment>
        <translation>%1 nesmí končit tabulátorem: klient relay by jej vypustil.</translation>
    </message>
    <message>
        <source>%1 cannot end with a carriage return: the relay client would drop it.</source>
        <extracomment>%1 names a field as the subject of the sentence, e.g. &quot;The SMTP user&quot;.</extracomment>
        <translation>%1 nesmí končit znakem návratu vozíku (CR): klient relay by jej vypustil.</translation>
    </message>
    <message>
        <source>%1 cannot begin and end with a double quote: the relay client would take them for quoting and use the text without them.</source>
        <extracomment>%1 names a field as the subject of the sentence, e.g. &quot;The SMTP password&quot;.</extracomment>
        <translation>%1 nesmí začínat a končit dvojitou uvozovkou: klient relay by je považoval za ohraničení a použil by text bez nich.</translation>
    </message>
    <message>
        <source>%1 cannot contain a NUL character: the relay client would cut the text there.</source>
        <extracomment>%1 names a field as the subject of the sentence, e.g. &quot;The SMTP password&quot;.</extracomment>
        <translation>%1 nesmí obsahovat znak NUL: klient relay by text v tom místě useknul.</translation>
    </message>
    <message>
        <source>%1 must be a number from 1 to 65535 without a leading zero: the relay client rejects any other port and reads a leading zero as octal.</source>
        <extracomment>%1 names the port field as the subject of the sentence, e.g. &quot;The SMTP port&quot;.</extracomment>
        <translation>%1 musí být číslo od 1 do 65535 bez úvodní nuly: klient relay jiný port odmítne a úvodní nulu čte jako osmičkové číslo.</translation>
    </message>
    <message>
        <source>The text for %1</source>
        <extracomment>The subject of a refusal: %1 is a serial device of the server, e.g. /dev/ttyS0.</extracomment>
        <translation>Text pro %1</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not one of the values the modem settings offer.</source>
        <extracomment>%1 names a field as the subject of the sentence, e.g. &quot;The port speed&quot;; %2 is the value given.</extracomment>
        <translation>%1 „%2“ není žádná z hodnot, které nastavení modemu nabízí.</translation>
    </message>
    <message>
        <source>The PIN</source>
        <translation>PIN</translation>
    </message>
    <message>
        <source>The SMS centre number</source>
        <translation>Číslo SMS centra</translation>
    </message>
    <message>
        <source>The SMS count limit</source>
        <translation>Limit počtu SMS</translation>
    </message>
    <message>
        <source>The modem port</source>
        <translation>Port modemu</translation>
    </message>
    <message>
        <source>The port speed</source>
        <translation>Rychlost portu</translation>
    </message>
    <message>
        <source>The stop bits</source>
        <translation>Počet stop bitů</translation>
    </message>
    <message>
        <source>The data bits</source>
        <translation>Počet datových bitů</translation>
    </message>
    <message>
        <source>%1 cannot contain a space: it could not be read back from the file.</source>
        <extracomment>%1 names a field as the subject of the sentence, e.g. &quot;The SMTP server&quot;.</extracomment>
        <translation>%1 nesmí obsahovat mezeru: hodnotu by nebylo možné ze souboru znovu načíst.</translation>
    </message>
    <message>
        <source>%1 cannot contain a comma: it could not be read back from the file.</source>
        <extracomment>%1 names a field as the subject of the sentence, e.g. &quot;The text for /dev/ttyS0&quot;.</extracomment>
        <translation>%1 nesmí obsahovat čárku: hodnotu by nebylo možné ze souboru znovu načíst.</translation>
    </message>
    <message>
        <source>%1 cannot contain a line feed: it could not be read back from the file.</source>
        <extracomment>%1 names a field as the subject of the sentence, e.g. &quot;The SMTP server&quot;.</extracomment>
        <translation>%1 nesmí obsahovat konec řádku: hodnotu by nebylo možné ze souboru znovu načíst.</translation>
    </message>
    <message>
        <source>%1 cannot contain the character &quot;%2&quot;: it could not be read back from the file.</source>
        <extracomment>%1 names a field as the subject of the sentence, %2 is one character.</extracomment>
        <translation>%1 nesmí obsahovat znak „%2“: hodnotu by nebylo možné ze souboru znovu načíst.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a usable settings key.</source>
        <extracomment>%1 is a key of the server&apos;s settings file.</extracomment>
        <translation>„%1“ není použitelný klíč nastavení.</translation>
    </message>
    <message>
        <source>The value of %1</source>
        <extracomment>The subject of a refusal: %1 is a key of the server&apos;s settings file, e.g. http_port.</extracomment>
        <translation>Hodnota %1</translation>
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
        <extracomment>%1 is a file or folder, %2 the system&apos;s reason, %3 the alerting tool&apos;s path.</extracomment>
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
        <translation>Zadejte heslo k zamknutí nastavení</translation>
    </message>
    <message>
        <source>Enter Password to Unlock Settings</source>
        <translation>Zadejte heslo k odemknutí nastavení</translation>
    </message>
    <message>
        <source>Wrong Password entered!</source>
        <translation>Nesprávné heslo.</translation>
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
        <translation>Vypnuto</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Zapnuto</translation>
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
    <name>SystemError</name>
    <message>
        <source>Operation not permitted</source>
        <translation>Operace není povolena</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>Soubor nebo složka neexistuje</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Chyba vstupu/výstupu</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Přístup odepřen</translation>
    </message>
    <message>
        <source>Device or resource busy</source>
        <translation>Zařízení nebo prostředek je zaneprázdněn</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>Soubor již existuje</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>Není složka</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>Je složka</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Příliš mnoho otevřených souborů</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>Na zařízení nezbývá volné místo</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Souborový systém je pouze pro čtení</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>Název souboru je příliš dlouhý</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>Příliš mnoho úrovní symbolických odkazů</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Překročena disková kvóta</translation>
    </message>
    <message>
        <source>No locks available</source>
        <translation>Nejsou k dispozici žádné zámky</translation>
    </message>
</context>
<context>
    <name>TestMailOutcome</name>
    <message>
        <source>the shell to run the alerting tool could not be started.</source>
        <extracomment>Completes &quot;The test mail was not sent: %1&quot;. The alerting tool is the server&apos;s program that sends alert mail.</extracomment>
        <translation>nepodařilo se spustit shell, který nástroj pro upozornění spouští.</translation>
    </message>
    <message>
        <source>the alerting tool did not finish in time (%1 s) and was stopped.</source>
        <extracomment>%1 is a number of seconds.</extracomment>
        <translation>nástroj pro upozornění neskončil včas (%1 s) a byl ukončen.</translation>
    </message>
    <message>
        <source>the alerting tool ended abnormally.</source>
        <translation>nástroj pro upozornění byl neočekávaně ukončen.</translation>
    </message>
    <message>
        <source>the alerting tool exited with status %1 (the shell did not find it).</source>
        <extracomment>%1 is the exit status number.</extracomment>
        <translation>nástroj pro upozornění skončil s návratovým kódem %1 (shell jej nenašel).</translation>
    </message>
    <message>
        <source>the alerting tool exited with status %1 (the shell could not run it).</source>
        <translation>nástroj pro upozornění skončil s návratovým kódem %1 (shell jej nemohl spustit).</translation>
    </message>
    <message>
        <source>the alerting tool exited with status %1.</source>
        <translation>nástroj pro upozornění skončil s návratovým kódem %1.</translation>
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
        <translation>Standardní chybový výstup:
%1</translation>
    </message>
    <message>
        <source>On standard output:
%1</source>
        <extracomment>%1 is what the alerting tool wrote to its standard output, on the lines below.</extracomment>
        <translation>Standardní výstup:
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
        <translation>Požadavek na testovací SMS se nepodařilo doručit: %1</translation>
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
    <message>
        <source>Cannot remember where the panel opens: %1.</source>
        <extracomment>%1 says why the app&apos;s own settings file could not be written.</extracomment>
        <translation>Umístění panelu nelze uložit: %1.</translation>
    </message>
</context>
<context>
    <name>myTask</name>
    <message numerus="yes">
        <source>Process: %1 is not running. Please restart PC</source>
        <extracomment>The names of the server&apos;s processes that were not found take the place of %1 (they are names and stay as they are), as a list; the plural form follows how many there are.</extracomment>
        <translation>
            <numerusform>Neběžící proces: %1. Restartujte prosím PC.</numerusform>
            <numerusform>Neběžící procesy: %1. Restartujte prosím PC.</numerusform>
            <numerusform>Neběžící procesy: %1. Restartujte prosím PC.</numerusform>
        </translation>
    </message>
    <message>
        <source>Communication module is not responding. Please restart PC.</source>
        <translation>Komunikační modul neodpovídá. Restartujte prosím PC.</translation>
    </message>
    <message>
        <source>The process list could not be read: %1</source>
        <extracomment>%1 says why: the process lister could not be started, failed or printed no table.</extracomment>
        <translation>Seznam procesů nelze načíst: %1</translation>
    </message>
</context>
</TS>
