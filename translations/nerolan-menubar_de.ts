<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AppSettings</name>
    <message>
        <source>%1 cannot be read, so it was left as it is</source>
        <extracomment>Why a choice could not be remembered: %1 is the app&apos;s own settings file.</extracomment>
        <translation>%1 kann nicht gelesen werden und wurde daher nicht verändert</translation>
    </message>
    <message>
        <source>cannot create the folder %1</source>
        <extracomment>Why a choice could not be remembered: %1 is a folder path.</extracomment>
        <translation>der Ordner %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>%1 is not a valid settings file, so it was left as it is</source>
        <extracomment>Why a choice could not be remembered: %1 is the app&apos;s own settings file.</extracomment>
        <translation>%1 ist keine gültige Einstellungsdatei und wurde daher nicht verändert</translation>
    </message>
    <message>
        <source>cannot write %1</source>
        <extracomment>Why a choice could not be remembered: %1 is the app&apos;s own settings file.</extracomment>
        <translation>%1 kann nicht geschrieben werden</translation>
    </message>
</context>
<context>
    <name>DesktopOpener</name>
    <message>
        <source>no program to open it with</source>
        <extracomment>Why an address could not be opened: no opener program (such as xdg-open) is set.</extracomment>
        <translation>es gibt kein Programm, mit dem sie sich öffnen ließe</translation>
    </message>
    <message>
        <source>%1 could not be started (%2)</source>
        <extracomment>Why an address could not be opened: %1 is the opener program (such as xdg-open), %2 the reason.</extracomment>
        <translation>%1 konnte nicht gestartet werden (%2)</translation>
    </message>
    <message>
        <source>%1 ended with status %2</source>
        <extracomment>Why an address could not be opened: %1 is the opener program (such as xdg-open), %2 its exit status.</extracomment>
        <translation>%1 wurde mit Exit-Code %2 beendet</translation>
    </message>
    <message>
        <source>%1 ended with status %2: %3</source>
        <extracomment>Why an address could not be opened: %1 is the opener program (such as xdg-open), %2 its exit status, %3 its last line of output as it said it.</extracomment>
        <translation>%1 wurde mit Exit-Code %2 beendet: %3</translation>
    </message>
    <message>
        <source>%1 crashed</source>
        <extracomment>Why an address could not be opened: %1 is the opener program.</extracomment>
        <translation>%1 ist abgestürzt</translation>
    </message>
    <message>
        <source>%1 crashed: %2</source>
        <extracomment>Why an address could not be opened: %1 is the opener program, %2 its last line of output as it said it.</extracomment>
        <translation>%1 ist abgestürzt: %2</translation>
    </message>
</context>
<context>
    <name>IndicatorPainter</name>
    <message>
        <source>Error</source>
        <extracomment>The tray item&apos;s word for a failing server.</extracomment>
        <translation>Fehler</translation>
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
        <translation>Absender</translation>
    </message>
    <message>
        <source>Auth</source>
        <extracomment>Authentication method at the mail relay.</extracomment>
        <translation>Anmeldung</translation>
    </message>
    <message>
        <source>User</source>
        <extracomment>User name at the mail relay.</extracomment>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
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
        <translation>Verschlüsselung</translation>
    </message>
    <message>
        <source>Test mail</source>
        <translation>Testmail</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>SMTP configuration is saved. Please restart PC to take effect.</source>
        <translation>Die SMTP-Konfiguration wurde gespeichert. Bitte starten Sie den PC neu, damit die Änderung wirksam wird.</translation>
    </message>
    <message>
        <source>Enter Email to send test mail.</source>
        <translation>Geben Sie die E-Mail-Adresse ein, an die die Testmail gesendet werden soll.</translation>
    </message>
    <message>
        <source>off</source>
        <extracomment>Authentication at the mail relay: none. Like the &quot;off&quot; of the panel&apos;s switches.</extracomment>
        <translation>Aus</translation>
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
        <translation>Nerolan-Server</translation>
    </message>
</context>
<context>
    <name>PanelContent</name>
    <message>
        <source>Default www port is changed. Please restart PC to take effect.</source>
        <extracomment>The server&apos;s web interface port (HTTP or HTTPS) was stored; it takes effect after a restart of the computer.</extracomment>
        <translation>Der Webport wurde geändert. Bitte starten Sie den PC neu, damit die Änderung wirksam wird.</translation>
    </message>
    <message>
        <source>Project Directory changed. Please restart PC to take effect.</source>
        <translation>Der Projektordner wurde geändert. Bitte starten Sie den PC neu, damit die Änderung wirksam wird.</translation>
    </message>
    <message>
        <source>Data Log directory changed. Please restart PC to take effect.</source>
        <translation>Der Datenprotokollordner wurde geändert. Bitte starten Sie den PC neu, damit die Änderung wirksam wird.</translation>
    </message>
    <message>
        <source>off</source>
        <extracomment>Segments of a logging switch (the server records the log or not).</extracomment>
        <translation>Aus</translation>
    </message>
    <message>
        <source>on</source>
        <extracomment>Segments of a logging switch.</extracomment>
        <translation>Ein</translation>
    </message>
    <message>
        <source>Server settings</source>
        <translation>Servereinstellungen</translation>
    </message>
    <message>
        <source>General</source>
        <extracomment>Tab titles of the panel.</extracomment>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Serial</source>
        <extracomment>Tab with the map of the server&apos;s serial ports.</extracomment>
        <translation>Schnittstellen</translation>
    </message>
    <message>
        <source>Mail</source>
        <extracomment>Tab with the mail relay (SMTP) for e-mail alerts.</extracomment>
        <translation>Mail</translation>
    </message>
    <message>
        <source>SMS</source>
        <extracomment>Tab with the GSM modem for SMS alerts.</extracomment>
        <translation>SMS</translation>
    </message>
    <message>
        <source>Open Nerolan</source>
        <translation>Nerolan öffnen</translation>
    </message>
    <message>
        <source>User log</source>
        <extracomment>Switch: whether the server logs what its users do.</extracomment>
        <translation>Benutzerprotokoll</translation>
    </message>
    <message>
        <source>Alarm log</source>
        <extracomment>Switch: whether the server logs its alarms.</extracomment>
        <translation>Alarmprotokoll</translation>
    </message>
    <message>
        <source>Data log</source>
        <extracomment>Switch: whether the server records its data log (measured values over time).</extracomment>
        <translation>Datenprotokoll</translation>
    </message>
    <message>
        <source>HTTP port</source>
        <extracomment>TCP port of the server&apos;s web interface.</extracomment>
        <translation>HTTP-Port</translation>
    </message>
    <message>
        <source>HTTPS port</source>
        <extracomment>TCP port of the server&apos;s web interface.</extracomment>
        <translation>HTTPS-Port</translation>
    </message>
    <message>
        <source>Language</source>
        <extracomment>The language of the server&apos;s own user interface (not of this program).</extracomment>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Log limit</source>
        <extracomment>Check box: limit the size of the data log; the field beside it holds the limit.</extracomment>
        <translation>Protokoll begrenzen</translation>
    </message>
    <message>
        <source>Project folder…</source>
        <extracomment>Button: choose the folder of the server&apos;s project.</extracomment>
        <translation>Projektordner…</translation>
    </message>
    <message>
        <source>Data log folder…</source>
        <extracomment>Button: choose the folder the server writes its data log to.</extracomment>
        <translation>Datenprotokollordner…</translation>
    </message>
    <message>
        <source>Lock settings</source>
        <extracomment>Button: lock the general settings behind a password.</extracomment>
        <translation>Einstellungen sperren</translation>
    </message>
    <message>
        <source>Unlock settings</source>
        <translation>Einstellungen entsperren</translation>
    </message>
    <message>
        <source>ERROR:</source>
        <extracomment>Caption before the server&apos;s error text.</extracomment>
        <translation>FEHLER:</translation>
    </message>
    <message>
        <source>Server running</source>
        <translation>Server läuft</translation>
    </message>
    <message>
        <source>Status:</source>
        <extracomment>Caption before the server&apos;s state in the panel.</extracomment>
        <translation>Status:</translation>
    </message>
    <message>
        <source>%1 size</source>
        <extracomment>Screen reader name of the log limit&apos;s size field; %1 is the check box&apos;s caption.</extracomment>
        <translation>%1 – Größe</translation>
    </message>
    <message>
        <source>%1 is out of range: the settings file holds numbers from %2 to %3. The setting was not changed.</source>
        <extracomment>%1 is the number the operator typed, %2 and %3 the smallest and largest number the server&apos;s settings file holds.</extracomment>
        <translation>%1 liegt außerhalb des gültigen Bereichs: Die Einstellungsdatei nimmt Zahlen von %2 bis %3 auf. Die Einstellung wurde nicht geändert.</translation>
    </message>
    <message>
        <source>Another program changed the settings files. What you were changing is kept as you left it; the other values show the files.</source>
        <extracomment>Shown in the panel when another program changed a configuration file while the operator was changing one of its values in the panel.</extracomment>
        <translation>Ein anderes Programm hat die Einstellungsdateien geändert. Was Sie gerade ändern, bleibt so, wie Sie es gelassen haben; die übrigen Werte zeigen den Stand der Dateien.</translation>
    </message>
</context>
<context>
    <name>PanelController</name>
    <message>
        <source>Cannot launch %1.</source>
        <translation>%1 kann nicht gestartet werden.</translation>
    </message>
    <message>
        <source>Cannot open the web interface: the HTTP port %1 is not a valid port.</source>
        <translation>Die Weboberfläche kann nicht geöffnet werden: Der HTTP-Port %1 ist kein gültiger Port.</translation>
    </message>
    <message>
        <source>Cannot open %1 in the default browser: %2.

Open that address in a web browser to reach the server&apos;s web interface.</source>
        <extracomment>%1 is the web interface&apos;s address, %2 why the opener could not open it.</extracomment>
        <translation>%1 kann nicht im Standardbrowser geöffnet werden: %2.

Öffnen Sie diese Adresse in einem Webbrowser, um die Weboberfläche des Servers zu erreichen.</translation>
    </message>
</context>
<context>
    <name>PanelTexts</name>
    <message>
        <source>Project Locked</source>
        <extracomment>Button in the state &quot;the server&apos;s project is locked&quot;.</extracomment>
        <translation>Projekt gesperrt</translation>
    </message>
    <message>
        <source>Lock Project</source>
        <extracomment>Button: lock the server&apos;s project against changes.</extracomment>
        <translation>Projekt sperren</translation>
    </message>
</context>
<context>
    <name>ProcessListing</name>
    <message>
        <source>%1 crashed and printed nothing</source>
        <translation>%1 ist abgestürzt und hat nichts ausgegeben</translation>
    </message>
    <message>
        <source>%1 crashed: %2</source>
        <translation>%1 ist abgestürzt: %2</translation>
    </message>
    <message>
        <source>%1 exited with status %2 and printed nothing</source>
        <translation>%1 wurde mit Exit-Code %2 beendet und hat nichts ausgegeben</translation>
    </message>
    <message>
        <source>%1 exited with status %2: %3</source>
        <translation>%1 wurde mit Exit-Code %2 beendet: %3</translation>
    </message>
    <message>
        <source>%1 printed nothing</source>
        <translation>%1 hat nichts ausgegeben</translation>
    </message>
    <message>
        <source>%1 printed no process table: %2</source>
        <translation>%1 hat keine Prozesstabelle ausgegeben: %2</translation>
    </message>
    <message>
        <source>%1 could not be started: %2</source>
        <extracomment>%1 is the process lister&apos;s path (such as /bin/ps), %2 the reason.</extracomment>
        <translation>%1 konnte nicht gestartet werden: %2</translation>
    </message>
    <message>
        <source>%1 did not finish within %2 ms and was killed</source>
        <extracomment>%1 is the process lister&apos;s path (such as /bin/ps), %2 a number of milliseconds.</extracomment>
        <translation>%1 war nach %2 ms nicht fertig und wurde abgebrochen</translation>
    </message>
    <message>
        <source>%1 did not start within %2 ms</source>
        <extracomment>%1 is the process lister&apos;s path (such as /bin/ps), %2 a number of milliseconds.</extracomment>
        <translation>%1 ist nicht innerhalb von %2 ms gestartet</translation>
    </message>
</context>
<context>
    <name>SerialPortSection</name>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Serial port %1</source>
        <extracomment>Screen reader name of a serial port field; %1 is the slot number (0-5).</extracomment>
        <translation>Serielle Schnittstelle %1</translation>
    </message>
</context>
<context>
    <name>ServerConfiguration</name>
    <message>
        <source>%1 was readable by other accounts (mode %2); it is now %3, as the mail relay client accepts no other.</source>
        <extracomment>%1 is a file path, %2 and %3 file modes such as 0644 and 0600.</extracomment>
        <translation>%1 war für andere Konten lesbar (Zugriffsrechte %2); die Datei hat jetzt %3, da der Relay-Client keine anderen akzeptiert.</translation>
    </message>
    <message>
        <source>it belongs to %1, and saved by %2 it would belong to %2 with mode %3, which %1 cannot read (the server may run as %1); save it as %1 or as root</source>
        <extracomment>The reason a file was not saved: %1 and %2 are account names, %3 a file mode such as 0600. root is the system&apos;s administrator account.</extracomment>
        <translation>die Datei gehört %1; von %2 gespeichert, würde sie %2 gehören, mit den Zugriffsrechten %3, mit denen %1 sie nicht lesen kann (der Server läuft womöglich als %1); speichern Sie sie als %1 oder als root</translation>
    </message>
    <message>
        <source>the file is not writable (%1)</source>
        <extracomment>The reason a file was not saved: %1 is the reason from the system.</extracomment>
        <translation>die Datei ist nicht beschreibbar (%1)</translation>
    </message>
    <message>
        <source>the folder %1 was replaced while it was being saved</source>
        <extracomment>The reason a file was not saved: %1 is a folder path.</extracomment>
        <translation>der Ordner %1 wurde während des Speicherns ersetzt</translation>
    </message>
    <message>
        <source>the file cannot be read (%1), so it was left as it is</source>
        <extracomment>The reason a file was not saved: %1 says why it could not be read.</extracomment>
        <translation>die Datei kann nicht gelesen werden (%1) und wurde daher nicht verändert</translation>
    </message>
    <message>
        <source>another program kept changing the file</source>
        <extracomment>The reason a file was not saved: it changed again each time it was read.</extracomment>
        <translation>ein anderes Programm hat die Datei immer wieder geändert</translation>
    </message>
    <message>
        <source>Could not save %1: %2</source>
        <extracomment>%1 is a file path, %2 the reason.</extracomment>
        <translation>%1 konnte nicht gespeichert werden: %2</translation>
    </message>
    <message>
        <source>another writer of the settings in %1 (%2) kept them locked for more than %3 s, so nothing was changed; try again</source>
        <extracomment>%1 is a folder path, %2 who held the lock (one or more processes, such as &quot;process 1234 (nerolanctl) of nerolan&quot;), %3 a number of seconds.</extracomment>
        <translation>ein anderes Programm, das die Einstellungen in %1 schreibt (%2), hielt sie länger als %3 s gesperrt, daher wurde nichts geändert; versuchen Sie es erneut</translation>
    </message>
    <message>
        <source>a process that is gone now</source>
        <extracomment>Who held the lock: the process let go of it and ended meanwhile.</extracomment>
        <translation>ein Prozess, der inzwischen beendet ist</translation>
    </message>
    <message>
        <source>the folder %1 cannot be locked against other writers (%2)</source>
        <extracomment>%1 is a folder path, %2 the reason from the system.</extracomment>
        <translation>der Ordner %1 kann nicht gegen andere schreibende Programme gesperrt werden (%2)</translation>
    </message>
    <message>
        <source>a regular file</source>
        <extracomment>What a path is, completing &quot;%1 is %2, not a folder&quot;.</extracomment>
        <translation>eine reguläre Datei</translation>
    </message>
    <message>
        <source>a folder</source>
        <extracomment>What a path is, completing &quot;%1 is %2, not a regular file&quot;.</extracomment>
        <translation>ein Ordner</translation>
    </message>
    <message>
        <source>a symbolic link</source>
        <extracomment>What a path is, completing &quot;%1 is %2, not a regular file&quot;.</extracomment>
        <translation>ein symbolischer Link</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <extracomment>What a path is, completing &quot;%1 is %2, not a regular file&quot;.</extracomment>
        <translation>eine benannte Pipe</translation>
    </message>
    <message>
        <source>a character device</source>
        <extracomment>What a path is, completing &quot;%1 is %2, not a regular file&quot;.</extracomment>
        <translation>ein zeichenorientiertes Gerät</translation>
    </message>
    <message>
        <source>a block device</source>
        <extracomment>What a path is, completing &quot;%1 is %2, not a regular file&quot;.</extracomment>
        <translation>ein blockorientiertes Gerät</translation>
    </message>
    <message>
        <source>a socket</source>
        <extracomment>What a path is, completing &quot;%1 is %2, not a regular file&quot;.</extracomment>
        <translation>ein Socket</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <extracomment>What a path is, completing &quot;%1 is %2, not a regular file&quot;.</extracomment>
        <translation>keine reguläre Datei</translation>
    </message>
    <message>
        <source>the folder %1 cannot be opened (%2)</source>
        <extracomment>%1 is a folder path, %2 the reason from the system.</extracomment>
        <translation>der Ordner %1 kann nicht geöffnet werden (%2)</translation>
    </message>
    <message>
        <source>%1 is %2, not a folder; links in the server&apos;s folders are not followed</source>
        <extracomment>%1 is a path, %2 what is there instead, such as &quot;a symbolic link&quot;.</extracomment>
        <translation>%1 ist %2, kein Ordner; Links in den Ordnern des Servers wird nicht gefolgt</translation>
    </message>
    <message>
        <source>a process outside this one&apos;s view</source>
        <extracomment>A process holding the lock that this program cannot see (another PID namespace).</extracomment>
        <translation>ein Prozess, den dieses Programm nicht sehen kann</translation>
    </message>
    <message>
        <source>process %1 (%2) of %3</source>
        <extracomment>%1 is a process id, %2 the program&apos;s name, %3 the account it runs as.</extracomment>
        <translation>Prozess %1 (%2) von %3</translation>
    </message>
    <message>
        <source>process %1 (%2)</source>
        <extracomment>%1 is a process id, %2 the program&apos;s name.</extracomment>
        <translation>Prozess %1 (%2)</translation>
    </message>
    <message>
        <source>process %1 of %2</source>
        <extracomment>%1 is a process id, %2 the account it runs as.</extracomment>
        <translation>Prozess %1 von %2</translation>
    </message>
    <message>
        <source>process %1</source>
        <extracomment>%1 is a process id.</extracomment>
        <translation>Prozess %1</translation>
    </message>
    <message>
        <source>the rights of %1, the owner of the folder, could not be taken</source>
        <extracomment>%1 is the name of an account of this system.</extracomment>
        <translation>die Rechte von %1, dem Eigentümer des Ordners, konnten nicht übernommen werden</translation>
    </message>
    <message>
        <source>The folder %1 could not be created (%2). The setting was not changed.</source>
        <extracomment>%1 is a folder path, %2 the reason.</extracomment>
        <translation>Der Ordner %1 konnte nicht angelegt werden (%2). Die Einstellung wurde nicht geändert.</translation>
    </message>
    <message>
        <source>something else of that name is there</source>
        <extracomment>The reason why a folder could not be created: a file (or anything but a folder) of the folder&apos;s name is there already.</extracomment>
        <translation>dort befindet sich bereits etwas anderes mit diesem Namen</translation>
    </message>
    <message>
        <source>The project folder %1 has a name that is not UTF-8 text; it cannot be stored. The setting was not changed.</source>
        <extracomment>%1 is the folder&apos;s path as far as it can be shown.</extracomment>
        <translation>Der Name des Projektordners %1 ist kein UTF-8-Text; er kann nicht gespeichert werden. Die Einstellung wurde nicht geändert.</translation>
    </message>
    <message>
        <source>The data-log folder %1 has a name that is not UTF-8 text; it cannot be stored. The setting was not changed.</source>
        <extracomment>%1 is the folder&apos;s path as far as it can be shown.</extracomment>
        <translation>Der Name des Datenprotokollordners %1 ist kein UTF-8-Text; er kann nicht gespeichert werden. Die Einstellung wurde nicht geändert.</translation>
    </message>
    <message>
        <source>The project folder</source>
        <translation>Der Projektordner</translation>
    </message>
    <message>
        <source>The data-log folder</source>
        <translation>Der Datenprotokollordner</translation>
    </message>
    <message>
        <source>%1 The setting was not changed.</source>
        <extracomment>%1 is a whole sentence that says why a folder was refused.</extracomment>
        <translation>%1 Die Einstellung wurde nicht geändert.</translation>
    </message>
    <message>
        <source>The SMTP server</source>
        <translation>Der SMTP-Server</translation>
    </message>
    <message>
        <source>The SMTP port</source>
        <translation>Der SMTP-Port</translation>
    </message>
    <message>
        <source>The sender address</source>
        <translation>Die Absenderadresse</translation>
    </message>
    <message>
        <source>The SMTP user</source>
        <translation>Der SMTP-Benutzer</translation>
    </message>
    <message>
        <source>The SMTP password</source>
        <translation>Das SMTP-Passwort</translation>
    </message>
    <message>
        <source>TLS cannot be off while STARTTLS is on: the relay client would send the password in clear text.</source>
        <translation>TLS kann nicht aus sein, solange STARTTLS an ist: Der Relay-Client würde das Passwort im Klartext senden.</translation>
    </message>
    <message>
        <source>The mail relay needs a server and a port: until both are set, no alert mail can be sent.</source>
        <translation>Das Mail-Relay benötigt einen Server und einen Port: Solange nicht beides eingetragen ist, kann keine Alarmmail gesendet werden.</translation>
    </message>
    <message>
        <source>%1 is %2, not a regular file; it was left as it is</source>
        <extracomment>%1 is a file path, %2 what is there instead, such as &quot;a named pipe&quot;.</extracomment>
        <translation>%1 ist %2, keine reguläre Datei, und wurde nicht verändert</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <extracomment>%1 is a file path, %2 the reason.</extracomment>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>%1 cannot be looked at (%2)</source>
        <extracomment>%1 is a file path, %2 the reason from the system.</extracomment>
        <translation>%1 kann nicht untersucht werden (%2)</translation>
    </message>
    <message>
        <source>%1 holds %2 bytes, more than a settings file ever holds (%3 at most); it was left as it is</source>
        <extracomment>%1 is a file path, %2 and %3 numbers of bytes.</extracomment>
        <translation>%1 enthält %2 Bytes, mehr als eine Einstellungsdatei je enthält (höchstens %3), und wurde nicht verändert</translation>
    </message>
    <message>
        <source>%1 grew beyond %2 bytes while it was read; it was left as it is</source>
        <extracomment>%1 is a file path, %2 a number of bytes.</extracomment>
        <translation>%1 ist beim Lesen über %2 Bytes hinaus gewachsen und wurde nicht verändert</translation>
    </message>
    <message>
        <source>%1 cannot begin with a tab: the relay client would drop it.</source>
        <extracomment>%1 names a field as the subject of the sentence, e.g. &quot;The SMTP user&quot;.</extracomment>
        <translation>%1 darf nicht mit einem Tabulator beginnen: Der Relay-Client würde ihn entfernen.</translation>
    </message>
    <message>
        <source>%1 cannot end with a tab: the relay client would drop it.</source>
        <extracomment>%1 names a field as the subject of the sentence, e.g. &quot;The SMTP user&quot;.</extracomment>
        <translation>%1 darf nicht mit einem Tabulator enden: Der Relay-Client würde ihn entfernen.</translation>
    </message>
    <message>
        <source>%1 cannot end with a carriage return: the relay client would drop it.</source>
        <extracomment>%1 names a field as the subject of the sentence, e.g. &quot;The SMTP user&quot;.</extracomment>
        <translation>%1 darf nicht mit einem Wagenrücklauf (CR) enden: Der Relay-Client würde ihn entfernen.</translation>
    </message>
    <message>
        <source>%1 cannot begin and end with a double quote: the relay client would take them for quoting and use the text without them.</source>
        <extracomment>%1 names a field as the subject of the sentence, e.g. &quot;The SMTP password&quot;.</extracomment>
        <translation>%1 darf nicht mit einem doppelten Anführungszeichen beginnen und enden: Der Relay-Client würde sie als Quotierung auffassen und den Text ohne sie verwenden.</translation>
    </message>
    <message>
        <source>%1 cannot contain a NUL character: the relay client would cut the text there.</source>
        <extracomment>%1 names a field as the subject of the sentence, e.g. &quot;The SMTP password&quot;.</extracomment>
        <translation>%1 darf kein NUL-Zeichen enthalten: Der Relay-Client würde den Text dort abschneiden.</translation>
    </message>
    <message>
        <source>%1 must be a number from 1 to 65535 without a leading zero: the relay client rejects any other port and reads a leading zero as octal.</source>
        <extracomment>%1 names the port field as the subject of the sentence, e.g. &quot;The SMTP port&quot;.</extracomment>
        <translation>%1 muss eine Zahl von 1 bis 65535 ohne führende Null sein: Der Relay-Client lehnt jeden anderen Port ab und liest eine führende Null als Oktalzahl.</translation>
    </message>
    <message>
        <source>The text for %1</source>
        <extracomment>The subject of a refusal: %1 is a serial device of the server, e.g. /dev/ttyS0.</extracomment>
        <translation>Der Text für %1</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not one of the values the modem settings offer.</source>
        <extracomment>%1 names a field as the subject of the sentence, e.g. &quot;The port speed&quot;; %2 is the value given.</extracomment>
        <translation>%1 „%2“ ist keiner der Werte, die die Modemeinstellungen anbieten.</translation>
    </message>
    <message>
        <source>The PIN</source>
        <translation>Die PIN</translation>
    </message>
    <message>
        <source>The SMS centre number</source>
        <translation>Die Nummer der SMS-Zentrale</translation>
    </message>
    <message>
        <source>The SMS count limit</source>
        <translation>Die SMS-Höchstzahl</translation>
    </message>
    <message>
        <source>The modem port</source>
        <translation>Die Schnittstelle des Modems</translation>
    </message>
    <message>
        <source>The port speed</source>
        <translation>Die Baudrate</translation>
    </message>
    <message>
        <source>The stop bits</source>
        <translation>Die Anzahl der Stoppbits</translation>
    </message>
    <message>
        <source>The data bits</source>
        <translation>Die Anzahl der Datenbits</translation>
    </message>
    <message>
        <source>%1 cannot contain a space: it could not be read back from the file.</source>
        <extracomment>%1 names a field as the subject of the sentence, e.g. &quot;The SMTP server&quot;.</extracomment>
        <translation>%1 darf kein Leerzeichen enthalten: Der Wert ließe sich nicht aus der Datei zurücklesen.</translation>
    </message>
    <message>
        <source>%1 cannot contain a comma: it could not be read back from the file.</source>
        <extracomment>%1 names a field as the subject of the sentence, e.g. &quot;The text for /dev/ttyS0&quot;.</extracomment>
        <translation>%1 darf kein Komma enthalten: Der Wert ließe sich nicht aus der Datei zurücklesen.</translation>
    </message>
    <message>
        <source>%1 cannot contain a line feed: it could not be read back from the file.</source>
        <extracomment>%1 names a field as the subject of the sentence, e.g. &quot;The SMTP server&quot;.</extracomment>
        <translation>%1 darf keinen Zeilenumbruch enthalten: Der Wert ließe sich nicht aus der Datei zurücklesen.</translation>
    </message>
    <message>
        <source>%1 cannot contain the character &quot;%2&quot;: it could not be read back from the file.</source>
        <extracomment>%1 names a field as the subject of the sentence, %2 is one character.</extracomment>
        <translation>%1 darf das Zeichen „%2“ nicht enthalten: Der Wert ließe sich nicht aus der Datei zurücklesen.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a usable settings key.</source>
        <extracomment>%1 is a key of the server&apos;s settings file.</extracomment>
        <translation>„%1“ ist kein verwendbarer Einstellungsschlüssel.</translation>
    </message>
    <message>
        <source>The value of %1</source>
        <extracomment>The subject of a refusal: %1 is a key of the server&apos;s settings file, e.g. http_port.</extracomment>
        <translation>Der Wert von %1</translation>
    </message>
</context>
<context>
    <name>ServerFolderChooser</name>
    <message>
        <source>No Nerolan server found at %1: it has no folder %2. Choose the folder the server is installed in.</source>
        <extracomment>%1 is the chosen folder, %2 the folder inside it that the server would have.</extracomment>
        <translation>Unter %1 wurde kein Nerolan-Server gefunden: Der Ordner %2 fehlt. Wählen Sie den Ordner, in dem der Server installiert ist.</translation>
    </message>
    <message>
        <source>The server folder %1 is used now but could not be remembered for the next start: %2</source>
        <extracomment>%1 is a folder path; %2 says why the settings file could not be written.</extracomment>
        <translation>Der Serverordner %1 wird jetzt verwendet, konnte aber für den nächsten Start nicht gespeichert werden: %2</translation>
    </message>
    <message>
        <source>Choose server folder…</source>
        <extracomment>Button and tray menu item: choose the folder the Nerolan server is installed in.</extracomment>
        <translation>Serverordner wählen…</translation>
    </message>
</context>
<context>
    <name>ServerProgramAccount</name>
    <message>
        <source>%1 can be changed by %2; %3 is not run as %4 from there.</source>
        <extracomment>%1 is a file or folder of the server, %2 who besides root can change it (an account such as &quot;nobody (uid 65534)&quot;, or one of the phrases below), %3 the alerting tool&apos;s path, %4 the account it would have run as, such as &quot;root (uid 0)&quot;.</extracomment>
        <translation>%2 kann %1 ändern; %3 wird von dort nicht als %4 ausgeführt.</translation>
    </message>
    <message>
        <source>%1 is a symbolic link in a folder of root; root runs no program of the server through a link.</source>
        <extracomment>%1 is the path of the link. root is the system&apos;s administrator account.</extracomment>
        <translation>%1 ist ein symbolischer Link in einem Ordner von root; root führt kein Programm des Servers über einen Link aus.</translation>
    </message>
    <message>
        <source>%1 belongs to uid %2, which has no account on this system; %3 is not run.</source>
        <extracomment>%1 is a file or folder, %2 a user id number, %3 the alerting tool&apos;s path.</extracomment>
        <translation>%1 gehört der uid %2, zu der es auf diesem System kein Konto gibt; %3 wird nicht ausgeführt.</translation>
    </message>
    <message>
        <source>%1 could not be examined (%2); %3 is not run.</source>
        <extracomment>%1 is a file or folder, %2 the system&apos;s reason, %3 the alerting tool&apos;s path.</extracomment>
        <translation>%1 konnte nicht geprüft werden (%2); %3 wird nicht ausgeführt.</translation>
    </message>
    <message>
        <source>%1 does not lie in the server folder %2; it is not run.</source>
        <extracomment>%1 is the alerting tool&apos;s path, %2 the server folder.</extracomment>
        <translation>%1 liegt nicht im Serverordner %2; es wird nicht ausgeführt.</translation>
    </message>
    <message>
        <source>the group %1 (gid %2)</source>
        <extracomment>Completes &quot;... can be changed by %2&quot;: %1 is a group&apos;s name, %2 its number.</extracomment>
        <translation>die Gruppe %1 (gid %2)</translation>
    </message>
    <message>
        <source>every account</source>
        <extracomment>Completes &quot;... can be changed by %2&quot;.</extracomment>
        <translation>jedes Konto</translation>
    </message>
    <message>
        <source>the accounts its access control list names</source>
        <extracomment>Completes &quot;... can be changed by %2&quot;.</extracomment>
        <translation>die in seiner Zugriffssteuerungsliste genannten Konten</translation>
    </message>
</context>
<context>
    <name>SettingsLockRules</name>
    <message>
        <source>Enter Password to Lock Settings</source>
        <translation>Geben Sie das Passwort zum Sperren der Einstellungen ein</translation>
    </message>
    <message>
        <source>Enter Password to Unlock Settings</source>
        <translation>Geben Sie das Passwort zum Entsperren der Einstellungen ein</translation>
    </message>
    <message>
        <source>Wrong Password entered!</source>
        <translation>Das Passwort ist falsch.</translation>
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
        <translation>SMS-Zentrale</translation>
    </message>
    <message>
        <source>Max SMS</source>
        <extracomment>How many SMS the modem may send (a limit).</extracomment>
        <translation>Max. SMS</translation>
    </message>
    <message>
        <source>Port</source>
        <extracomment>The serial port (device) the GSM modem is connected to, not a TCP port.</extracomment>
        <translation>Schnittstelle</translation>
    </message>
    <message>
        <source>Speed</source>
        <extracomment>Serial line speed in baud.</extracomment>
        <translation>Baudrate</translation>
    </message>
    <message>
        <source>Stop bits</source>
        <translation>Stoppbits</translation>
    </message>
    <message>
        <source>Data bits</source>
        <translation>Datenbits</translation>
    </message>
    <message>
        <source>Parity</source>
        <translation>Parität</translation>
    </message>
    <message>
        <source>No</source>
        <extracomment>Segments of the parity switch.</extracomment>
        <translation>Ohne</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Mit</translation>
    </message>
    <message>
        <source>Flow ctrl</source>
        <extracomment>Hardware flow control of the serial line (abbreviated to fit).</extracomment>
        <translation>Flusssteuerung</translation>
    </message>
    <message>
        <source>Off</source>
        <extracomment>Segments of a switch.</extracomment>
        <translation>Aus</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>XON/XOFF</source>
        <translation>XON/XOFF</translation>
    </message>
    <message>
        <source>Test SMS</source>
        <translation>Test-SMS</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>SMS configuration is saved. Please restart PC to take effect.</source>
        <translation>Die SMS-Konfiguration wurde gespeichert. Bitte starten Sie den PC neu, damit die Änderung wirksam wird.</translation>
    </message>
    <message>
        <source>Enter phone number to send test SMS to.</source>
        <translation>Geben Sie die Telefonnummer ein, an die die Test-SMS gesendet werden soll.</translation>
    </message>
</context>
<context>
    <name>SmsRequestSender</name>
    <message>
        <source>The SMS request port did not take the request in time.</source>
        <translation>Der SMS-Anforderungsport hat die Anforderung nicht rechtzeitig angenommen.</translation>
    </message>
    <message>
        <source>The phone number holds characters other than 7-bit ASCII.</source>
        <translation>Die Telefonnummer enthält Zeichen außerhalb von 7-Bit-ASCII.</translation>
    </message>
</context>
<context>
    <name>StartAtLogin</name>
    <message>
        <source>Cannot create the folder %1.</source>
        <translation>Der Ordner %1 kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Cannot remove %1: %2.</source>
        <extracomment>%1 is a file path, %2 the reason from the system.</extracomment>
        <translation>%1 kann nicht entfernt werden: %2.</translation>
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
        <translation>%1 erhöhen</translation>
    </message>
    <message>
        <source>Decrease %1</source>
        <extracomment>Screen reader name of the stepper&apos;s down arrow; %1 is the caption of the value.</extracomment>
        <translation>%1 verringern</translation>
    </message>
    <message>
        <source>%1 arrows</source>
        <extracomment>Screen reader name of the stepper&apos;s pair of arrows; %1 is the caption of the value.</extracomment>
        <translation>%1 – Pfeiltasten</translation>
    </message>
</context>
<context>
    <name>SupervisionNotifier</name>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Nerolan server</source>
        <extracomment>Title of the desktop notifications about the server.</extracomment>
        <translation>Nerolan-Server</translation>
    </message>
    <message>
        <source>The server is running again.</source>
        <translation>Der Server läuft wieder.</translation>
    </message>
</context>
<context>
    <name>SupervisionPhase</name>
    <message>
        <source>Checking…</source>
        <extracomment>The server&apos;s state is not known yet (shown in the tray item and the panel).</extracomment>
        <translation>Wird geprüft…</translation>
    </message>
    <message>
        <source>Waiting for the server&apos;s processes</source>
        <extracomment>One check found the server&apos;s processes missing; the next check decides.</extracomment>
        <translation>Warten auf Serverprozesse</translation>
    </message>
    <message>
        <source>No Nerolan server found at %1</source>
        <extracomment>%1 is a folder path.</extracomment>
        <translation>Kein Nerolan-Server unter %1 gefunden</translation>
    </message>
</context>
<context>
    <name>SystemError</name>
    <message>
        <source>Operation not permitted</source>
        <translation>Vorgang nicht zulässig</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>Datei oder Ordner nicht gefunden</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Ein-/Ausgabefehler</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <source>Device or resource busy</source>
        <translation>Gerät oder Ressource belegt</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>Die Datei existiert bereits</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>Kein Ordner</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>Ist ein Ordner</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Zu viele offene Dateien</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>Kein Speicherplatz mehr auf dem Gerät</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Schreibgeschütztes Dateisystem</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>Dateiname zu lang</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>Zu viele Ebenen symbolischer Links</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Festplattenkontingent überschritten</translation>
    </message>
    <message>
        <source>No locks available</source>
        <translation>Keine Sperren verfügbar</translation>
    </message>
</context>
<context>
    <name>TestMailOutcome</name>
    <message>
        <source>the shell to run the alerting tool could not be started.</source>
        <extracomment>Completes &quot;The test mail was not sent: %1&quot;. The alerting tool is the server&apos;s program that sends alert mail.</extracomment>
        <translation>Die Shell zum Ausführen des Alarmierungsprogramms konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>the alerting tool did not finish in time (%1 s) and was stopped.</source>
        <extracomment>%1 is a number of seconds.</extracomment>
        <translation>Das Alarmierungsprogramm war nach %1 s nicht fertig und wurde abgebrochen.</translation>
    </message>
    <message>
        <source>the alerting tool ended abnormally.</source>
        <translation>Das Alarmierungsprogramm wurde unerwartet beendet.</translation>
    </message>
    <message>
        <source>the alerting tool exited with status %1 (the shell did not find it).</source>
        <extracomment>%1 is the exit status number.</extracomment>
        <translation>Das Alarmierungsprogramm wurde mit Exit-Code %1 beendet (die Shell hat es nicht gefunden).</translation>
    </message>
    <message>
        <source>the alerting tool exited with status %1 (the shell could not run it).</source>
        <translation>Das Alarmierungsprogramm wurde mit Exit-Code %1 beendet (die Shell konnte es nicht ausführen).</translation>
    </message>
    <message>
        <source>the alerting tool exited with status %1.</source>
        <translation>Das Alarmierungsprogramm wurde mit Exit-Code %1 beendet.</translation>
    </message>
    <message>
        <source>It printed nothing.</source>
        <translation>Es hat nichts ausgegeben.</translation>
    </message>
    <message>
        <source>The test mail was not sent: %1</source>
        <extracomment>%1 says how the run of the alerting tool ended.</extracomment>
        <translation>Die Testmail wurde nicht gesendet: %1</translation>
    </message>
    <message>
        <source>Email has been sent, please check your mailbox.</source>
        <translation>Die E-Mail wurde gesendet. Bitte prüfen Sie Ihr Postfach.</translation>
    </message>
    <message>
        <source>On standard error:
%1</source>
        <extracomment>%1 is what the alerting tool wrote to its standard error, on the lines below.</extracomment>
        <translation>Fehlerausgabe (stderr):
%1</translation>
    </message>
    <message>
        <source>On standard output:
%1</source>
        <extracomment>%1 is what the alerting tool wrote to its standard output, on the lines below.</extracomment>
        <translation>Ausgabe (stdout):
%1</translation>
    </message>
</context>
<context>
    <name>TestSmsOutcome</name>
    <message>
        <source>SMS has been sent.</source>
        <extracomment>Shown after the test SMS request was handed to the server.</extracomment>
        <translation>Die SMS wurde gesendet.</translation>
    </message>
    <message>
        <source>The test SMS request could not be delivered: %1</source>
        <extracomment>%1 says why (the SMS request port did not answer, refused, ...).</extracomment>
        <translation>Die Test-SMS-Anforderung konnte nicht übermittelt werden: %1</translation>
    </message>
</context>
<context>
    <name>TrayMenu</name>
    <message>
        <source>Open panel</source>
        <translation>Panel öffnen</translation>
    </message>
    <message>
        <source>Open web interface</source>
        <translation>Weboberfläche öffnen</translation>
    </message>
    <message>
        <source>Start at login</source>
        <translation>Bei Anmeldung starten</translation>
    </message>
    <message>
        <source>About nerolan-menubar</source>
        <translation>Über nerolan-menubar</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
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

Serverordner: %2
Steuerport: %3
SMS-Port: %4

Qt %5

Protokollzeilen werden unter dem Namen nerolan-menubar in das Systemprotokoll (Journal) und auf die Standardfehlerausgabe geschrieben.</translation>
    </message>
    <message>
        <source>Panel at</source>
        <extracomment>Tray submenu: the screen corner where the panel opens when the tray does not say where its item is.</extracomment>
        <translation>Position des Panels</translation>
    </message>
    <message>
        <source>Top right</source>
        <translation>Oben rechts</translation>
    </message>
    <message>
        <source>Bottom right</source>
        <translation>Unten rechts</translation>
    </message>
    <message>
        <source>Top left</source>
        <translation>Oben links</translation>
    </message>
    <message>
        <source>Bottom left</source>
        <translation>Unten links</translation>
    </message>
    <message>
        <source>Cannot remember where the panel opens: %1.</source>
        <extracomment>%1 says why the app&apos;s own settings file could not be written.</extracomment>
        <translation>Die Position des Panels kann nicht gespeichert werden: %1.</translation>
    </message>
</context>
<context>
    <name>myTask</name>
    <message numerus="yes">
        <source>Process: %1 is not running. Please restart PC</source>
        <extracomment>The names of the server&apos;s processes that were not found take the place of %1 (they are names and stay as they are), as a list; the plural form follows how many there are.</extracomment>
        <translation>
            <numerusform>Der Prozess %1 läuft nicht. Bitte starten Sie den PC neu.</numerusform>
            <numerusform>Folgende Prozesse laufen nicht: %1. Bitte starten Sie den PC neu.</numerusform>
        </translation>
    </message>
    <message>
        <source>Communication module is not responding. Please restart PC.</source>
        <translation>Das Kommunikationsmodul antwortet nicht. Bitte starten Sie den PC neu.</translation>
    </message>
    <message>
        <source>The process list could not be read: %1</source>
        <extracomment>%1 says why: the process lister could not be started, failed or printed no table.</extracomment>
        <translation>Die Prozessliste konnte nicht gelesen werden: %1</translation>
    </message>
</context>
</TS>
