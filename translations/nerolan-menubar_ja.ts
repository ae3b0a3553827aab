<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>AtomicFile</name>
    <message>
        <source>Could not save %1: %2</source>
        <extracomment>%1 is a file path, %2 the reason from the system.</extracomment>
        <translation>%1 を保存できませんでした: %2</translation>
    </message>
</context>
<context>
    <name>GeneralSettingsRules</name>
    <message>
        <source>something else of that name is there</source>
        <translation>同じ名前の別の項目が既に存在します</translation>
    </message>
    <message>
        <source>The folder %1 could not be created (%2). The setting was not changed.</source>
        <extracomment>%1 is a folder path, %2 the reason from the system.</extracomment>
        <translation>フォルダー %1 を作成できませんでした (%2)。設定は変更されていません。</translation>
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
</context>
<context>
    <name>MailRelaySettings</name>
    <message>
        <source>The mail relay needs a server and a port: until both are set, no alert mail can be sent.</source>
        <translation>メールリレーにはサーバーとポートが必要です。両方を設定するまで、アラームメールは送信できません。</translation>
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
        <translation>一般</translation>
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
        <extracomment>%1 is the web interface&apos;s address, %2 what the opener said, in English.</extracomment>
        <translation>%1 を既定のブラウザーで開けません: %2。

サーバーの Web インターフェースを使うには、このアドレスを Web ブラウザーで開いてください。</translation>
    </message>
</context>
<context>
    <name>PanelTexts</name>
    <message>
        <source>Project Locked</source>
        <extracomment>Button in the state &quot;the server&apos;s project is locked&quot;.</extracomment>
        <translation>プロジェクトはロック中</translation>
    </message>
    <message>
        <source>Lock Project</source>
        <extracomment>Button: lock the server&apos;s project against changes.</extracomment>
        <translation>プロジェクトをロック</translation>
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
        <extracomment>%1 is a file or folder, %2 the system&apos;s reason (English), %3 the alerting tool&apos;s path.</extracomment>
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
        <translation>サーバーは再び稼働しています。</translation>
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
        <translation>サーバーのプロセスを待っています</translation>
    </message>
    <message>
        <source>No Nerolan server found at %1</source>
        <extracomment>%1 is a folder path.</extracomment>
        <translation>%1 に Nerolan サーバーが見つかりません</translation>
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
        <translation>通知ツールが時間内 (%1 秒) に終了しなかったため、停止しました。</translation>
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
        <translation>テスト SMS の要求を届けられませんでした: %1</translation>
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
</context>
<context>
    <name>myTask</name>
    <message>
        <source>Process: %1 is not running. Please restart PC</source>
        <extracomment>The names of the server&apos;s processes that were not found take the place of %1 (they are names and stay as they are).</extracomment>
        <translation>次のプロセスが実行されていません: %1。PC を再起動してください。</translation>
    </message>
    <message>
        <source>Communication module is not responding. Please restart PC.</source>
        <translation>通信モジュールが応答していません。PC を再起動してください。</translation>
    </message>
    <message>
        <source>The process list could not be read: %1</source>
        <extracomment>%1 is the process lister&apos;s own message, in English as the system gave it.</extracomment>
        <translation>プロセス一覧を読み取れませんでした: %1</translation>
    </message>
</context>
</TS>
