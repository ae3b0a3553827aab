<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>AppSettings</name>
    <message>
        <source>%1 cannot be read, so it was left as it is</source>
        <extracomment>Why a choice could not be remembered: %1 is the app&apos;s own settings file.</extracomment>
        <translation>%1 を読み取れないため、変更していません</translation>
    </message>
    <message>
        <source>cannot create the folder %1</source>
        <extracomment>Why a choice could not be remembered: %1 is a folder path.</extracomment>
        <translation>フォルダー %1 を作成できません</translation>
    </message>
    <message>
        <source>%1 is not a valid settings file, so it was left as it is</source>
        <extracomment>Why a choice could not be remembered: %1 is the app&apos;s own settings file.</extracomment>
        <translation>%1 は有効な設定ファイルではないため、変更していません</translation>
    </message>
    <message>
        <source>cannot write %1</source>
        <extracomment>Why a choice could not be remembered: %1 is the app&apos;s own settings file.</extracomment>
        <translation>%1 に書き込めません</translation>
    </message>
</context>
<context>
    <name>DesktopOpener</name>
    <message>
        <source>no program to open it with</source>
        <extracomment>Why an address could not be opened: no opener program (such as xdg-open) is set.</extracomment>
        <translation>開くためのプログラムがありません</translation>
    </message>
    <message>
        <source>%1 could not be started (%2)</source>
        <extracomment>Why an address could not be opened: %1 is the opener program (such as xdg-open), %2 the reason.</extracomment>
        <translation>%1 を起動できませんでした (%2)</translation>
    </message>
    <message>
        <source>%1 ended with status %2</source>
        <extracomment>Why an address could not be opened: %1 is the opener program (such as xdg-open), %2 its exit status.</extracomment>
        <translation>%1 が終了コード %2 で終了しました</translation>
    </message>
    <message>
        <source>%1 ended with status %2: %3</source>
        <extracomment>Why an address could not be opened: %1 is the opener program (such as xdg-open), %2 its exit status, %3 its last line of output as it said it.</extracomment>
        <translation>%1 が終了コード %2 で終了しました: %3</translation>
    </message>
    <message>
        <source>%1 crashed</source>
        <extracomment>Why an address could not be opened: %1 is the opener program.</extracomment>
        <translation>%1 がクラッシュしました</translation>
    </message>
    <message>
        <source>%1 crashed: %2</source>
        <extracomment>Why an address could not be opened: %1 is the opener program, %2 its last line of output as it said it.</extracomment>
        <translation>%1 がクラッシュしました: %2</translation>
    </message>
</context>
<context>
    <name>IndicatorPainter</name>
    <message>
        <source>Error</source>
        <extracomment>The tray item&apos;s word for a failing server.</extracomment>
        <translation>エラー</translation>
    </message>
</context>
<context>
    <name>ListOfNames</name>
    <message>
        <source>, </source>
        <extracomment>Between the items of a list of names in a sentence (&quot;database, gate&quot;). Japanese and Chinese use &quot;、&quot; without a space.</extracomment>
        <translation>、</translation>
    </message>
</context>
<context>
    <name>MailRelaySection</name>
    <message>
        <source>Server</source>
        <extracomment>The mail relay&apos;s (SMTP server&apos;s) host name.</extracomment>
        <translation>サーバー</translation>
    </message>
    <message>
        <source>Port</source>
        <extracomment>TCP port of the mail relay (a number such as 25 or 587).</extracomment>
        <translation>ポート</translation>
    </message>
    <message>
        <source>From</source>
        <extracomment>Sender address of the alert mails.</extracomment>
        <translation>送信元</translation>
    </message>
    <message>
        <source>Auth</source>
        <extracomment>Authentication method at the mail relay.</extracomment>
        <translation>認証</translation>
    </message>
    <message>
        <source>User</source>
        <extracomment>User name at the mail relay.</extracomment>
        <translation>ユーザー</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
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
        <translation>セキュリティ</translation>
    </message>
    <message>
        <source>Test mail</source>
        <translation>テストメール</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>SMTP configuration is saved. Please restart PC to take effect.</source>
        <translation>SMTP 設定を保存しました。反映するには PC を再起動してください。</translation>
    </message>
    <message>
        <source>Enter Email to send test mail.</source>
        <translation>テストメールの送信先メールアドレスを入力してください。</translation>
    </message>
    <message>
        <source>off</source>
        <extracomment>Authentication at the mail relay: none. Like the &quot;off&quot; of the panel&apos;s switches.</extracomment>
        <translation>なし</translation>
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
        <translation>Nerolan サーバー</translation>
    </message>
</context>
<context>
    <name>PanelContent</name>
    <message>
        <source>Default www port is changed. Please restart PC to take effect.</source>
        <extracomment>The server&apos;s web interface port (HTTP or HTTPS) was stored; it takes effect after a restart of the computer.</extracomment>
        <translation>Web ポートを変更しました。反映するには PC を再起動してください。</translation>
    </message>
    <message>
        <source>Project Directory changed. Please restart PC to take effect.</source>
        <translation>プロジェクトフォルダーを変更しました。反映するには PC を再起動してください。</translation>
    </message>
    <message>
        <source>Data Log directory changed. Please restart PC to take effect.</source>
        <translation>データログフォルダーを変更しました。反映するには PC を再起動してください。</translation>
    </message>
    <message>
        <source>off</source>
        <extracomment>Segments of a logging switch (the server records the log or not).</extracomment>
        <translation>オフ</translation>
    </message>
    <message>
        <source>on</source>
        <extracomment>Segments of a logging switch.</extracomment>
        <translation>オン</translation>
    </message>
    <message>
        <source>Server settings</source>
        <translation>サーバー設定</translation>
    </message>
    <message>
        <source>General</source>
        <extracomment>Tab titles of the panel.</extracomment>
        <translation>全般</translation>
    </message>
    <message>
        <source>Serial</source>
        <extracomment>Tab with the map of the server&apos;s serial ports.</extracomment>
        <translation>シリアル</translation>
    </message>
    <message>
        <source>Mail</source>
        <extracomment>Tab with the mail relay (SMTP) for e-mail alerts.</extracomment>
        <translation>メール</translation>
    </message>
    <message>
        <source>SMS</source>
        <extracomment>Tab with the GSM modem for SMS alerts.</extracomment>
        <translation>SMS</translation>
    </message>
    <message>
        <source>Open Nerolan</source>
        <translation>Nerolan を開く</translation>
    </message>
    <message>
        <source>User log</source>
        <extracomment>Switch: whether the server logs what its users do.</extracomment>
        <translation>ユーザーログ</translation>
    </message>
    <message>
        <source>Alarm log</source>
        <extracomment>Switch: whether the server logs its alarms.</extracomment>
        <translation>アラームログ</translation>
    </message>
    <message>
        <source>Data log</source>
        <extracomment>Switch: whether the server records its data log (measured values over time).</extracomment>
        <translation>データログ</translation>
    </message>
    <message>
        <source>HTTP port</source>
        <extracomment>TCP port of the server&apos;s web interface.</extracomment>
        <translation>HTTP ポート</translation>
    </message>
    <message>
        <source>HTTPS port</source>
        <extracomment>TCP port of the server&apos;s web interface.</extracomment>
        <translation>HTTPS ポート</translation>
    </message>
    <message>
        <source>Language</source>
        <extracomment>The language of the server&apos;s own user interface (not of this program).</extracomment>
        <translation>言語</translation>
    </message>
    <message>
        <source>Log limit</source>
        <extracomment>Check box: limit the size of the data log; the field beside it holds the limit.</extracomment>
        <translation>ログ上限</translation>
    </message>
    <message>
        <source>Project folder…</source>
        <extracomment>Button: choose the folder of the server&apos;s project.</extracomment>
        <translation>プロジェクトフォルダー…</translation>
    </message>
    <message>
        <source>Data log folder…</source>
        <extracomment>Button: choose the folder the server writes its data log to.</extracomment>
        <translation>データログフォルダー…</translation>
    </message>
    <message>
        <source>Lock settings</source>
        <extracomment>Button: lock the general settings behind a password.</extracomment>
        <translation>設定をロック</translation>
    </message>
    <message>
        <source>Unlock settings</source>
        <translation>設定のロックを解除</translation>
    </message>
    <message>
        <source>ERROR:</source>
        <extracomment>Caption before the server&apos;s error text.</extracomment>
        <translation>エラー:</translation>
    </message>
    <message>
        <source>Server running</source>
        <translation>サーバー稼働中</translation>
    </message>
    <message>
        <source>Status:</source>
        <extracomment>Caption before the server&apos;s state in the panel.</extracomment>
        <translation>状態:</translation>
    </message>
    <message>
        <source>%1 size</source>
        <extracomment>Screen reader name of the log limit&apos;s size field; %1 is the check box&apos;s caption.</extracomment>
        <translation>%1 のサイズ</translation>
    </message>
    <message>
        <source>%1 is out of range: the settings file holds numbers from %2 to %3. The setting was not changed.</source>
        <extracomment>%1 is the number the operator typed, %2 and %3 the smallest and largest number the server&apos;s settings file holds.</extracomment>
        <translation>%1 は範囲外です。設定ファイルに保存できる数値は %2 から %3 までです。設定は変更されていません。</translation>
    </message>
    <message>
        <source>Another program changed the settings files. What you were changing is kept as you left it; the other values show the files.</source>
        <extracomment>Shown in the panel when another program changed a configuration file while the operator was changing one of its values in the panel.</extracomment>
        <translation>別のプログラムが設定ファイルを変更しました。変更中の項目はそのまま残り、ほかの値はファイルの内容を表示しています。</translation>
    </message>
</context>
<context>
    <name>PanelController</name>
    <message>
        <source>Cannot launch %1.</source>
        <translation>%1 を起動できません。</translation>
    </message>
    <message>
        <source>Cannot open the web interface: the HTTP port %1 is not a valid port.</source>
        <translation>Web インターフェースを開けません: HTTP ポート %1 は有効なポートではありません。</translation>
    </message>
    <message>
        <source>Cannot open %1 in the default browser: %2.

Open that address in a web browser to reach the server&apos;s web interface.</source>
        <extracomment>%1 is the web interface&apos;s address, %2 why the opener could not open it.</extracomment>
        <translation>%1 を既定のブラウザーで開けません: %2。

サーバーの Web インターフェースを使うには、このアドレスを Web ブラウザーで開いてください。</translation>
    </message>
</context>
<context>
    <name>PanelTexts</name>
    <message>
        <source>Project Locked</source>
        <extracomment>Button in the state &quot;the server&apos;s project is locked&quot;.</extracomment>
        <translation>プロジェクトロック中</translation>
    </message>
    <message>
        <source>Lock Project</source>
        <extracomment>Button: lock the server&apos;s project against changes.</extracomment>
        <translation>プロジェクトをロック</translation>
    </message>
</context>
<context>
    <name>ProcessListing</name>
    <message>
        <source>%1 crashed and printed nothing</source>
        <translation>%1 がクラッシュし、何も出力しませんでした</translation>
    </message>
    <message>
        <source>%1 crashed: %2</source>
        <translation>%1 がクラッシュしました: %2</translation>
    </message>
    <message>
        <source>%1 exited with status %2 and printed nothing</source>
        <translation>%1 が終了コード %2 で終了し、何も出力しませんでした</translation>
    </message>
    <message>
        <source>%1 exited with status %2: %3</source>
        <translation>%1 が終了コード %2 で終了しました: %3</translation>
    </message>
    <message>
        <source>%1 printed nothing</source>
        <translation>%1 は何も出力しませんでした</translation>
    </message>
    <message>
        <source>%1 printed no process table: %2</source>
        <translation>%1 はプロセス一覧を出力しませんでした: %2</translation>
    </message>
    <message>
        <source>%1 could not be started: %2</source>
        <extracomment>%1 is the process lister&apos;s path (such as /bin/ps), %2 the reason.</extracomment>
        <translation>%1 を起動できませんでした: %2</translation>
    </message>
    <message>
        <source>%1 did not finish within %2 ms and was killed</source>
        <extracomment>%1 is the process lister&apos;s path (such as /bin/ps), %2 a number of milliseconds.</extracomment>
        <translation>%1 が %2 ミリ秒以内に終了しなかったため、強制終了しました</translation>
    </message>
    <message>
        <source>%1 did not start within %2 ms</source>
        <extracomment>%1 is the process lister&apos;s path (such as /bin/ps), %2 a number of milliseconds.</extracomment>
        <translation>%1 が %2 ミリ秒以内に起動しませんでした</translation>
    </message>
</context>
<context>
    <name>SerialPortSection</name>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Serial port %1</source>
        <extracomment>Screen reader name of a serial port field; %1 is the slot number (0-5).</extracomment>
        <translation>シリアルポート %1</translation>
    </message>
</context>
<context>
    <name>ServerConfiguration</name>
    <message>
        <source>%1 was readable by other accounts (mode %2); it is now %3, as the mail relay client accepts no other.</source>
        <extracomment>%1 is a file path, %2 and %3 file modes such as 0644 and 0600.</extracomment>
        <translation>%1 は他のアカウントから読み取り可能でした (パーミッション %2)。リレークライアントは他のパーミッションを受け付けないため、%3 に変更しました。</translation>
    </message>
    <message>
        <source>it belongs to %1, and saved by %2 it would belong to %2 with mode %3, which %1 cannot read (the server may run as %1); save it as %1 or as root</source>
        <extracomment>The reason a file was not saved: %1 and %2 are account names, %3 a file mode such as 0600. root is the system&apos;s administrator account.</extracomment>
        <translation>このファイルの所有者は %1 ですが、%2 が保存すると所有者が %2、パーミッションが %3 となり、%1 から読み取れなくなります (サーバーは %1 として動作している可能性があります)。%1 または root として保存してください</translation>
    </message>
    <message>
        <source>the file is not writable (%1)</source>
        <extracomment>The reason a file was not saved: %1 is the reason from the system.</extracomment>
        <translation>ファイルに書き込めません (%1)</translation>
    </message>
    <message>
        <source>the folder %1 was replaced while it was being saved</source>
        <extracomment>The reason a file was not saved: %1 is a folder path.</extracomment>
        <translation>保存中にフォルダー %1 が置き換えられました</translation>
    </message>
    <message>
        <source>the file cannot be read (%1), so it was left as it is</source>
        <extracomment>The reason a file was not saved: %1 says why it could not be read.</extracomment>
        <translation>ファイルを読み取れないため (%1)、変更していません</translation>
    </message>
    <message>
        <source>another program kept changing the file</source>
        <extracomment>The reason a file was not saved: it changed again each time it was read.</extracomment>
        <translation>別のプログラムがファイルを変更し続けました</translation>
    </message>
    <message>
        <source>Could not save %1: %2</source>
        <extracomment>%1 is a file path, %2 the reason.</extracomment>
        <translation>%1 を保存できませんでした: %2</translation>
    </message>
    <message>
        <source>another writer of the settings in %1 (%2) kept them locked for more than %3 s, so nothing was changed; try again</source>
        <extracomment>%1 is a folder path, %2 who held the lock (one or more processes, such as &quot;process 1234 (nerolanctl) of nerolan&quot;), %3 a number of seconds.</extracomment>
        <translation>%1 の設定を書き込む別のプログラム (%2) が %3 秒を超えてロックしていたため、何も変更していません。もう一度お試しください</translation>
    </message>
    <message>
        <source>a process that is gone now</source>
        <extracomment>Who held the lock: the process let go of it and ended meanwhile.</extracomment>
        <translation>既に終了したプロセス</translation>
    </message>
    <message>
        <source>the folder %1 cannot be locked against other writers (%2)</source>
        <extracomment>%1 is a folder path, %2 the reason from the system.</extracomment>
        <translation>フォルダー %1 を他の書き込みプログラムに対してロックできません (%2)</translation>
    </message>
    <message>
        <source>a regular file</source>
        <extracomment>What a path is, completing &quot;%1 is %2, not a folder&quot;.</extracomment>
        <translation>通常のファイル</translation>
    </message>
    <message>
        <source>a folder</source>
        <extracomment>What a path is, completing &quot;%1 is %2, not a regular file&quot;.</extracomment>
        <translation>フォルダー</translation>
    </message>
    <message>
        <source>a symbolic link</source>
        <extracomment>What a path is, completing &quot;%1 is %2, not a regular file&quot;.</extracomment>
        <translation>シンボリックリンク</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <extracomment>What a path is, completing &quot;%1 is %2, not a regular file&quot;.</extracomment>
        <translation>名前付きパイプ</translation>
    </message>
    <message>
        <source>a character device</source>
        <extracomment>What a path is, completing &quot;%1 is %2, not a regular file&quot;.</extracomment>
        <translation>キャラクターデバイス</translation>
    </message>
    <message>
        <source>a block device</source>
        <extracomment>What a path is, completing &quot;%1 is %2, not a regular file&quot;.</extracomment>
        <translation>ブロックデバイス</translation>
    </message>
    <message>
        <source>a socket</source>
        <extracomment>What a path is, completing &quot;%1 is %2, not a regular file&quot;.</extracomment>
        <translation>ソケット</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <extracomment>What a path is, completing &quot;%1 is %2, not a regular file&quot;.</extracomment>
        <translation>通常のファイル以外</translation>
    </message>
    <message>
        <source>the folder %1 cannot be opened (%2)</source>
        <extracomment>%1 is a folder path, %2 the reason from the system.</extracomment>
        <translation>フォルダー %1 を開けません (%2)</translation>
    </message>
    <message>
        <source>%1 is %2, not a folder; links in the server&apos;s folders are not followed</source>
        <extracomment>%1 is a path, %2 what is there instead, such as &quot;a symbolic link&quot;.</extracomment>
        <translation>%1 は%2であり、フォルダーではありません。サーバーのフォルダー内のリンクはたどりません</translation>
    </message>
    <message>
        <source>a process outside this one&apos;s view</source>
        <extracomment>A process holding the lock that this program cannot see (another PID namespace).</extracomment>
        <translation>このプログラムからは見えないプロセス</translation>
    </message>
    <message>
        <source>process %1 (%2) of %3</source>
        <extracomment>%1 is a process id, %2 the program&apos;s name, %3 the account it runs as.</extracomment>
        <translation>%3 のプロセス %1 (%2)</translation>
    </message>
    <message>
        <source>process %1 (%2)</source>
        <extracomment>%1 is a process id, %2 the program&apos;s name.</extracomment>
        <translation>プロセス %1 (%2)</translation>
    </message>
    <message>
        <source>process %1 of %2</source>
        <extracomment>%1 is a process id, %2 the account it runs as.</extracomment>
        <translation>%2 のプロセス %1</translation>
    </message>
    <message>
        <source>process %1</source>
        <extracomment>%1 is a process id.</extracomment>
        <translation>プロセス %1</translation>
    </message>
    <message>
        <source>the rights of %1, the owner of the folder, could not be taken</source>
        <extracomment>%1 is the name of an account of this system.</extracomment>
        <translation>フォルダーの所有者 %1 の権限に切り替えられませんでした</translation>
    </message>
    <message>
        <source>The folder %1 could not be created (%2). The setting was not changed.</source>
        <extracomment>%1 is a folder path, %2 the reason.</extracomment>
        <translation>フォルダー %1 を作成できませんでした (%2)。設定は変更されていません。</translation>
    </message>
    <message>
        <source>something else of that name is there</source>
        <extracomment>The reason why a folder could not be created: a file (or anything but a folder) of the folder&apos;s name is there already.</extracomment>
        <translation>同じ名前の別の項目が既に存在します</translation>
    </message>
    <message>
        <source>The project folder %1 has a name that is not UTF-8 text; it cannot be stored. The setting was not changed.</source>
        <extracomment>%1 is the folder&apos;s path as far as it can be shown.</extracomment>
        <translation>プロジェクトフォルダー %1 の名前は UTF-8 テキストではないため、保存できません。設定は変更されていません。</translation>
    </message>
    <message>
        <source>The data-log folder %1 has a name that is not UTF-8 text; it cannot be stored. The setting was not changed.</source>
        <extracomment>%1 is the folder&apos;s path as far as it can be shown.</extracomment>
        <translation>データログフォルダー %1 の名前は UTF-8 テキストではないため、保存できません。設定は変更されていません。</translation>
    </message>
    <message>
        <source>The project folder</source>
        <translation>プロジェクトフォルダー</translation>
    </message>
    <message>
        <source>The data-log folder</source>
        <translation>データログフォルダー</translation>
    </message>
    <message>
        <source>%1 The setting was not changed.</source>
        <extracomment>%1 is a whole sentence that says why a folder was refused.</extracomment>
        <translation>%1設定は変更されていません。</translation>
    </message>
    <message>
        <source>The SMTP server</source>
        <translation>SMTP サーバー</translation>
    </message>
    <message>
        <source>The SMTP port</source>
        <translation>SMTP ポート</translation>
    </message>
    <message>
        <source>The sender address</source>
        <translation>送信元アドレス</translation>
    </message>
    <message>
        <source>The SMTP user</source>
        <translation>SMTP ユーザー</translation>
    </message>
    <message>
        <source>The SMTP password</source>
        <translation>SMTP パスワード</translation>
    </message>
    <message>
        <source>TLS cannot be off while STARTTLS is on: the relay client would send the password in clear text.</source>
        <translation>STARTTLS がオンの間は TLS をオフにできません。リレークライアントがパスワードを平文で送信してしまいます。</translation>
    </message>
    <message>
        <source>The mail relay needs a server and a port: until both are set, no alert mail can be sent.</source>
        <translation>メールリレーにはサーバーとポートが必要です。両方を設定するまで、アラームメールは送信できません。</translation>
    </message>
    <message>
        <source>%1 is %2, not a regular file; it was left as it is</source>
        <extracomment>%1 is a file path, %2 what is there instead, such as &quot;a named pipe&quot;.</extracomment>
        <translation>%1 は%2であり、通常のファイルではないため、変更していません</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <extracomment>%1 is a file path, %2 the reason.</extracomment>
        <translation>%1 を読み取れません: %2</translation>
    </message>
    <message>
        <source>%1 cannot be looked at (%2)</source>
        <extracomment>%1 is a file path, %2 the reason from the system.</extracomment>
        <translation>%1 を確認できません (%2)</translation>
    </message>
    <message>
        <source>%1 holds %2 bytes, more than a settings file ever holds (%3 at most); it was left as it is</source>
        <extracomment>%1 is a file path, %2 and %3 numbers of bytes.</extracomment>
        <translation>%1 のサイズは %2 バイトで、設定ファイルとしては大きすぎます (最大 %3)。変更していません</translation>
    </message>
    <message>
        <source>%1 grew beyond %2 bytes while it was read; it was left as it is</source>
        <extracomment>%1 is a file path, %2 a number of bytes.</extracomment>
        <translation>%1 は読み取り中に %2 バイトを超えました。変更していません</translation>
    </message>
    <message>
        <source>%1 cannot begin with a tab: the relay client would drop it.</source>
        <extracomment>%1 names a field as the subject of the sentence, e.g. &quot;The SMTP user&quot;.</extracomment>
        <translation>%1の先頭にタブは使えません。リレークライアントが削除してしまいます。</translation>
    </message>
    <message>
        <source>%1 cannot end with a tab: the relay client would drop it.</source>
        <extracomment>%1 names a field as the subject of the sentence, e.g. &quot;The SMTP user&quot;.</extracomment>
        <translation>%1の末尾にタブは使えません。リレークライアントが削除してしまいます。</translation>
    </message>
    <message>
        <source>%1 cannot end with a carriage return: the relay client would drop it.</source>
        <extracomment>%1 names a field as the subject of the sentence, e.g. &quot;The SMTP user&quot;.</extracomment>
        <translation>%1の末尾に復帰文字 (CR) は使えません。リレークライアントが削除してしまいます。</translation>
    </message>
    <message>
        <source>%1 cannot begin and end with a double quote: the relay client would take them for quoting and use the text without them.</source>
        <extracomment>%1 names a field as the subject of the sentence, e.g. &quot;The SMTP password&quot;.</extracomment>
        <translation>%1の先頭と末尾を二重引用符にすることはできません。リレークライアントが引用符として扱い、引用符を除いたテキストを使用してしまいます。</translation>
    </message>
    <message>
        <source>%1 cannot contain a NUL character: the relay client would cut the text there.</source>
        <extracomment>%1 names a field as the subject of the sentence, e.g. &quot;The SMTP password&quot;.</extracomment>
        <translation>%1に NUL 文字は使えません。リレークライアントがそこでテキストを切り捨ててしまいます。</translation>
    </message>
    <message>
        <source>%1 must be a number from 1 to 65535 without a leading zero: the relay client rejects any other port and reads a leading zero as octal.</source>
        <extracomment>%1 names the port field as the subject of the sentence, e.g. &quot;The SMTP port&quot;.</extracomment>
        <translation>%1には先頭にゼロを付けない 1 から 65535 までの数値を指定してください。リレークライアントはそれ以外のポートを拒否し、先頭のゼロを 8 進数として解釈します。</translation>
    </message>
    <message>
        <source>The text for %1</source>
        <extracomment>The subject of a refusal: %1 is a serial device of the server, e.g. /dev/ttyS0.</extracomment>
        <translation>%1 のテキスト</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not one of the values the modem settings offer.</source>
        <extracomment>%1 names a field as the subject of the sentence, e.g. &quot;The port speed&quot;; %2 is the value given.</extracomment>
        <translation>%1「%2」はモデム設定で選べる値ではありません。</translation>
    </message>
    <message>
        <source>The PIN</source>
        <translation>PIN</translation>
    </message>
    <message>
        <source>The SMS centre number</source>
        <translation>SMS センター番号</translation>
    </message>
    <message>
        <source>The SMS count limit</source>
        <translation>SMS の最大数</translation>
    </message>
    <message>
        <source>The modem port</source>
        <translation>モデムのポート</translation>
    </message>
    <message>
        <source>The port speed</source>
        <translation>通信速度</translation>
    </message>
    <message>
        <source>The stop bits</source>
        <translation>ストップビット</translation>
    </message>
    <message>
        <source>The data bits</source>
        <translation>データビット</translation>
    </message>
    <message>
        <source>%1 cannot contain a space: it could not be read back from the file.</source>
        <extracomment>%1 names a field as the subject of the sentence, e.g. &quot;The SMTP server&quot;.</extracomment>
        <translation>%1にスペースは使えません。ファイルから正しく読み戻せなくなります。</translation>
    </message>
    <message>
        <source>%1 cannot contain a comma: it could not be read back from the file.</source>
        <extracomment>%1 names a field as the subject of the sentence, e.g. &quot;The text for /dev/ttyS0&quot;.</extracomment>
        <translation>%1にカンマは使えません。ファイルから正しく読み戻せなくなります。</translation>
    </message>
    <message>
        <source>%1 cannot contain a line feed: it could not be read back from the file.</source>
        <extracomment>%1 names a field as the subject of the sentence, e.g. &quot;The SMTP server&quot;.</extracomment>
        <translation>%1に改行は使えません。ファイルから正しく読み戻せなくなります。</translation>
    </message>
    <message>
        <source>%1 cannot contain the character &quot;%2&quot;: it could not be read back from the file.</source>
        <extracomment>%1 names a field as the subject of the sentence, %2 is one character.</extracomment>
        <translation>%1に文字「%2」は使えません。ファイルから正しく読み戻せなくなります。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a usable settings key.</source>
        <extracomment>%1 is a key of the server&apos;s settings file.</extracomment>
        <translation>「%1」は使用できる設定キーではありません。</translation>
    </message>
    <message>
        <source>The value of %1</source>
        <extracomment>The subject of a refusal: %1 is a key of the server&apos;s settings file, e.g. http_port.</extracomment>
        <translation>%1 の値</translation>
    </message>
</context>
<context>
    <name>ServerFolderChooser</name>
    <message>
        <source>No Nerolan server found at %1: it has no folder %2. Choose the folder the server is installed in.</source>
        <extracomment>%1 is the chosen folder, %2 the folder inside it that the server would have.</extracomment>
        <translation>%1 に Nerolan サーバーが見つかりません: フォルダー %2 がありません。サーバーがインストールされているフォルダーを選択してください。</translation>
    </message>
    <message>
        <source>The server folder %1 is used now but could not be remembered for the next start: %2</source>
        <extracomment>%1 is a folder path; %2 says why the settings file could not be written.</extracomment>
        <translation>サーバーフォルダー %1 を使用していますが、次回の起動用に記憶できませんでした: %2</translation>
    </message>
    <message>
        <source>Choose server folder…</source>
        <extracomment>Button and tray menu item: choose the folder the Nerolan server is installed in.</extracomment>
        <translation>サーバーフォルダーを選択…</translation>
    </message>
</context>
<context>
    <name>ServerProgramAccount</name>
    <message>
        <source>%1 can be changed by %2; %3 is not run as %4 from there.</source>
        <extracomment>%1 is a file or folder of the server, %2 who besides root can change it (an account such as &quot;nobody (uid 65534)&quot;, or one of the phrases below), %3 the alerting tool&apos;s path, %4 the account it would have run as, such as &quot;root (uid 0)&quot;.</extracomment>
        <translation>%1 は %2 が変更できるため、%3 をそこから %4 として実行しません。</translation>
    </message>
    <message>
        <source>%1 is a symbolic link in a folder of root; root runs no program of the server through a link.</source>
        <extracomment>%1 is the path of the link. root is the system&apos;s administrator account.</extracomment>
        <translation>%1 は root のフォルダー内のシンボリックリンクです。root はリンクを経由してサーバーのプログラムを実行しません。</translation>
    </message>
    <message>
        <source>%1 belongs to uid %2, which has no account on this system; %3 is not run.</source>
        <extracomment>%1 is a file or folder, %2 a user id number, %3 the alerting tool&apos;s path.</extracomment>
        <translation>%1 の所有者 uid %2 には、このシステム上のアカウントがありません。%3 は実行しません。</translation>
    </message>
    <message>
        <source>%1 could not be examined (%2); %3 is not run.</source>
        <extracomment>%1 is a file or folder, %2 the system&apos;s reason, %3 the alerting tool&apos;s path.</extracomment>
        <translation>%1 を確認できませんでした (%2)。%3 は実行しません。</translation>
    </message>
    <message>
        <source>%1 does not lie in the server folder %2; it is not run.</source>
        <extracomment>%1 is the alerting tool&apos;s path, %2 the server folder.</extracomment>
        <translation>%1 はサーバーフォルダー %2 の中にありません。実行しません。</translation>
    </message>
    <message>
        <source>the group %1 (gid %2)</source>
        <extracomment>Completes &quot;... can be changed by %2&quot;: %1 is a group&apos;s name, %2 its number.</extracomment>
        <translation>グループ %1 (gid %2)</translation>
    </message>
    <message>
        <source>every account</source>
        <extracomment>Completes &quot;... can be changed by %2&quot;.</extracomment>
        <translation>すべてのアカウント</translation>
    </message>
    <message>
        <source>the accounts its access control list names</source>
        <extracomment>Completes &quot;... can be changed by %2&quot;.</extracomment>
        <translation>アクセス制御リストに記載されたアカウント</translation>
    </message>
</context>
<context>
    <name>SettingsLockRules</name>
    <message>
        <source>Enter Password to Lock Settings</source>
        <translation>設定をロックするためのパスワードを入力してください</translation>
    </message>
    <message>
        <source>Enter Password to Unlock Settings</source>
        <translation>設定のロックを解除するためのパスワードを入力してください</translation>
    </message>
    <message>
        <source>Wrong Password entered!</source>
        <translation>パスワードが正しくありません。</translation>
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
        <translation>SMS センター</translation>
    </message>
    <message>
        <source>Max SMS</source>
        <extracomment>How many SMS the modem may send (a limit).</extracomment>
        <translation>最大 SMS 数</translation>
    </message>
    <message>
        <source>Port</source>
        <extracomment>The serial port (device) the GSM modem is connected to, not a TCP port.</extracomment>
        <translation>ポート</translation>
    </message>
    <message>
        <source>Speed</source>
        <extracomment>Serial line speed in baud.</extracomment>
        <translation>通信速度</translation>
    </message>
    <message>
        <source>Stop bits</source>
        <translation>ストップビット</translation>
    </message>
    <message>
        <source>Data bits</source>
        <translation>データビット</translation>
    </message>
    <message>
        <source>Parity</source>
        <translation>パリティ</translation>
    </message>
    <message>
        <source>No</source>
        <extracomment>Segments of the parity switch.</extracomment>
        <translation>なし</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>あり</translation>
    </message>
    <message>
        <source>Flow ctrl</source>
        <extracomment>Hardware flow control of the serial line (abbreviated to fit).</extracomment>
        <translation>フロー制御</translation>
    </message>
    <message>
        <source>Off</source>
        <extracomment>Segments of a switch.</extracomment>
        <translation>オフ</translation>
    </message>
    <message>
        <source>On</source>
        <translation>オン</translation>
    </message>
    <message>
        <source>XON/XOFF</source>
        <translation>XON/XOFF</translation>
    </message>
    <message>
        <source>Test SMS</source>
        <translation>テスト SMS</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>SMS configuration is saved. Please restart PC to take effect.</source>
        <translation>SMS 設定を保存しました。反映するには PC を再起動してください。</translation>
    </message>
    <message>
        <source>Enter phone number to send test SMS to.</source>
        <translation>テスト SMS の送信先電話番号を入力してください。</translation>
    </message>
</context>
<context>
    <name>SmsRequestSender</name>
    <message>
        <source>The SMS request port did not take the request in time.</source>
        <translation>SMS 要求ポートが時間内に要求を受け付けませんでした。</translation>
    </message>
    <message>
        <source>The phone number holds characters other than 7-bit ASCII.</source>
        <translation>電話番号に 7 ビット ASCII 以外の文字が含まれています。</translation>
    </message>
</context>
<context>
    <name>StartAtLogin</name>
    <message>
        <source>Cannot create the folder %1.</source>
        <translation>フォルダー %1 を作成できません。</translation>
    </message>
    <message>
        <source>Cannot remove %1: %2.</source>
        <extracomment>%1 is a file path, %2 the reason from the system.</extracomment>
        <translation>%1 を削除できません: %2。</translation>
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
        <translation>%1 を増やす</translation>
    </message>
    <message>
        <source>Decrease %1</source>
        <extracomment>Screen reader name of the stepper&apos;s down arrow; %1 is the caption of the value.</extracomment>
        <translation>%1 を減らす</translation>
    </message>
    <message>
        <source>%1 arrows</source>
        <extracomment>Screen reader name of the stepper&apos;s pair of arrows; %1 is the caption of the value.</extracomment>
        <translation>%1 の矢印ボタン</translation>
    </message>
</context>
<context>
    <name>SupervisionNotifier</name>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Nerolan server</source>
        <extracomment>Title of the desktop notifications about the server.</extracomment>
        <translation>Nerolan サーバー</translation>
    </message>
    <message>
        <source>The server is running again.</source>
        <translation>サーバーの稼働が再開しました。</translation>
    </message>
</context>
<context>
    <name>SupervisionPhase</name>
    <message>
        <source>Checking…</source>
        <extracomment>The server&apos;s state is not known yet (shown in the tray item and the panel).</extracomment>
        <translation>確認中…</translation>
    </message>
    <message>
        <source>Waiting for the server&apos;s processes</source>
        <extracomment>One check found the server&apos;s processes missing; the next check decides.</extracomment>
        <translation>サーバープロセスを待機中</translation>
    </message>
    <message>
        <source>No Nerolan server found at %1</source>
        <extracomment>%1 is a folder path.</extracomment>
        <translation>%1 に Nerolan サーバーが見つかりません</translation>
    </message>
</context>
<context>
    <name>SystemError</name>
    <message>
        <source>Operation not permitted</source>
        <translation>操作は許可されていません</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>そのようなファイルやフォルダーはありません</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>入出力エラー</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>アクセスが拒否されました</translation>
    </message>
    <message>
        <source>Device or resource busy</source>
        <translation>デバイスまたはリソースが使用中です</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>ファイルが既に存在します</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>フォルダーではありません</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>フォルダーです</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>開いているファイルが多すぎます</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>デバイスに空き領域がありません</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>読み取り専用のファイルシステムです</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>ファイル名が長すぎます</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>シンボリックリンクの階層が多すぎます</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>ディスク使用量の上限を超えました</translation>
    </message>
    <message>
        <source>No locks available</source>
        <translation>利用できるロックがありません</translation>
    </message>
</context>
<context>
    <name>TestMailOutcome</name>
    <message>
        <source>the shell to run the alerting tool could not be started.</source>
        <extracomment>Completes &quot;The test mail was not sent: %1&quot;. The alerting tool is the server&apos;s program that sends alert mail.</extracomment>
        <translation>通知ツールを実行するシェルを起動できませんでした。</translation>
    </message>
    <message>
        <source>the alerting tool did not finish in time (%1 s) and was stopped.</source>
        <extracomment>%1 is a number of seconds.</extracomment>
        <translation>通知ツールが制限時間 (%1 秒) 内に終了しなかったため、強制終了しました。</translation>
    </message>
    <message>
        <source>the alerting tool ended abnormally.</source>
        <translation>通知ツールが異常終了しました。</translation>
    </message>
    <message>
        <source>the alerting tool exited with status %1 (the shell did not find it).</source>
        <extracomment>%1 is the exit status number.</extracomment>
        <translation>通知ツールが終了コード %1 で終了しました (シェルがツールを見つけられませんでした)。</translation>
    </message>
    <message>
        <source>the alerting tool exited with status %1 (the shell could not run it).</source>
        <translation>通知ツールが終了コード %1 で終了しました (シェルがツールを実行できませんでした)。</translation>
    </message>
    <message>
        <source>the alerting tool exited with status %1.</source>
        <translation>通知ツールが終了コード %1 で終了しました。</translation>
    </message>
    <message>
        <source>It printed nothing.</source>
        <translation>出力はありませんでした。</translation>
    </message>
    <message>
        <source>The test mail was not sent: %1</source>
        <extracomment>%1 says how the run of the alerting tool ended.</extracomment>
        <translation>テストメールは送信されませんでした: %1</translation>
    </message>
    <message>
        <source>Email has been sent, please check your mailbox.</source>
        <translation>メールを送信しました。メールボックスをご確認ください。</translation>
    </message>
    <message>
        <source>On standard error:
%1</source>
        <extracomment>%1 is what the alerting tool wrote to its standard error, on the lines below.</extracomment>
        <translation>標準エラー出力:
%1</translation>
    </message>
    <message>
        <source>On standard output:
%1</source>
        <extracomment>%1 is what the alerting tool wrote to its standard output, on the lines below.</extracomment>
        <translation>標準出力:
%1</translation>
    </message>
</context>
<context>
    <name>TestSmsOutcome</name>
    <message>
        <source>SMS has been sent.</source>
        <extracomment>Shown after the test SMS request was handed to the server.</extracomment>
        <translation>SMS を送信しました。</translation>
    </message>
    <message>
        <source>The test SMS request could not be delivered: %1</source>
        <extracomment>%1 says why (the SMS request port did not answer, refused, ...).</extracomment>
        <translation>テスト SMS の要求を送信できませんでした: %1</translation>
    </message>
</context>
<context>
    <name>TrayMenu</name>
    <message>
        <source>Open panel</source>
        <translation>パネルを開く</translation>
    </message>
    <message>
        <source>Open web interface</source>
        <translation>Web インターフェースを開く</translation>
    </message>
    <message>
        <source>Start at login</source>
        <translation>ログイン時に起動</translation>
    </message>
    <message>
        <source>About nerolan-menubar</source>
        <translation>nerolan-menubar について</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>終了</translation>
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

サーバーフォルダー: %2
制御ポート: %3
SMS ポート: %4

Qt %5

ログは nerolan-menubar としてシステムログ (journal) と標準エラー出力に書き込まれます。</translation>
    </message>
    <message>
        <source>Panel at</source>
        <extracomment>Tray submenu: the screen corner where the panel opens when the tray does not say where its item is.</extracomment>
        <translation>パネルの表示位置</translation>
    </message>
    <message>
        <source>Top right</source>
        <translation>右上</translation>
    </message>
    <message>
        <source>Bottom right</source>
        <translation>右下</translation>
    </message>
    <message>
        <source>Top left</source>
        <translation>左上</translation>
    </message>
    <message>
        <source>Bottom left</source>
        <translation>左下</translation>
    </message>
    <message>
        <source>Cannot remember where the panel opens: %1.</source>
        <extracomment>%1 says why the app&apos;s own settings file could not be written.</extracomment>
        <translation>パネルの表示位置を記憶できません: %1。</translation>
    </message>
</context>
<context>
    <name>myTask</name>
    <message numerus="yes">
        <source>Process: %1 is not running. Please restart PC</source>
        <extracomment>The names of the server&apos;s processes that were not found take the place of %1 (they are names and stay as they are), as a list; the plural form follows how many there are.</extracomment>
        <translation>
            <numerusform>次のプロセスが実行されていません: %1。PC を再起動してください。</numerusform>
        </translation>
    </message>
    <message>
        <source>Communication module is not responding. Please restart PC.</source>
        <translation>通信モジュールが応答していません。PC を再起動してください。</translation>
    </message>
    <message>
        <source>The process list could not be read: %1</source>
        <extracomment>%1 says why: the process lister could not be started, failed or printed no table.</extracomment>
        <translation>プロセス一覧を読み取れませんでした: %1</translation>
    </message>
</context>
</TS>
