<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AtomicFile</name>
    <message>
        <source>Could not save %1: %2</source>
        <extracomment>%1 is a file path, %2 the reason from the system.</extracomment>
        <translation>无法保存 %1：%2</translation>
    </message>
</context>
<context>
    <name>GeneralSettingsRules</name>
    <message>
        <source>something else of that name is there</source>
        <translation>该位置已存在同名的其他项目</translation>
    </message>
    <message>
        <source>The folder %1 could not be created (%2). The setting was not changed.</source>
        <extracomment>%1 is a folder path, %2 the reason from the system.</extracomment>
        <translation>无法创建文件夹 %1（%2）。设置未更改。</translation>
    </message>
</context>
<context>
    <name>IndicatorPainter</name>
    <message>
        <source>Error</source>
        <extracomment>The tray item&apos;s word for a failing server.</extracomment>
        <translation>错误</translation>
    </message>
</context>
<context>
    <name>MailRelaySection</name>
    <message>
        <source>Server</source>
        <extracomment>The mail relay&apos;s (SMTP server&apos;s) host name.</extracomment>
        <translation>服务器</translation>
    </message>
    <message>
        <source>Port</source>
        <extracomment>TCP port of the mail relay (a number such as 25 or 587).</extracomment>
        <translation>端口</translation>
    </message>
    <message>
        <source>From</source>
        <extracomment>Sender address of the alert mails.</extracomment>
        <translation>发件人</translation>
    </message>
    <message>
        <source>Auth</source>
        <extracomment>Authentication method at the mail relay.</extracomment>
        <translation>认证</translation>
    </message>
    <message>
        <source>User</source>
        <extracomment>User name at the mail relay.</extracomment>
        <translation>用户</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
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
        <translation>安全</translation>
    </message>
    <message>
        <source>Test mail</source>
        <translation>测试邮件</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>SMTP configuration is saved. Please restart PC to take effect.</source>
        <translation>SMTP 配置已保存。请重启 PC 以使其生效。</translation>
    </message>
    <message>
        <source>Enter Email to send test mail.</source>
        <translation>请输入接收测试邮件的电子邮件地址。</translation>
    </message>
</context>
<context>
    <name>MailRelaySettings</name>
    <message>
        <source>The mail relay needs a server and a port: until both are set, no alert mail can be sent.</source>
        <translation>邮件中继需要服务器和端口：两者均设置之前，无法发送报警邮件。</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>Nerolan server</source>
        <translation>Nerolan 服务器</translation>
    </message>
</context>
<context>
    <name>PanelContent</name>
    <message>
        <source>Default www port is changed. Please restart PC to take effect.</source>
        <extracomment>The server&apos;s web interface port (HTTP or HTTPS) was stored; it takes effect after a restart of the computer.</extracomment>
        <translation>Web 端口已更改。请重启 PC 以使其生效。</translation>
    </message>
    <message>
        <source>Project Directory changed. Please restart PC to take effect.</source>
        <translation>项目文件夹已更改。请重启 PC 以使其生效。</translation>
    </message>
    <message>
        <source>Data Log directory changed. Please restart PC to take effect.</source>
        <translation>数据日志文件夹已更改。请重启 PC 以使其生效。</translation>
    </message>
    <message>
        <source>off</source>
        <extracomment>Segments of a logging switch (the server records the log or not).</extracomment>
        <translation>关</translation>
    </message>
    <message>
        <source>on</source>
        <extracomment>Segments of a logging switch.</extracomment>
        <translation>开</translation>
    </message>
    <message>
        <source>Server settings</source>
        <translation>服务器设置</translation>
    </message>
    <message>
        <source>General</source>
        <extracomment>Tab titles of the panel.</extracomment>
        <translation>常规</translation>
    </message>
    <message>
        <source>Serial</source>
        <extracomment>Tab with the map of the server&apos;s serial ports.</extracomment>
        <translation>串口</translation>
    </message>
    <message>
        <source>Mail</source>
        <extracomment>Tab with the mail relay (SMTP) for e-mail alerts.</extracomment>
        <translation>邮件</translation>
    </message>
    <message>
        <source>SMS</source>
        <extracomment>Tab with the GSM modem for SMS alerts.</extracomment>
        <translation>短信</translation>
    </message>
    <message>
        <source>Open Nerolan</source>
        <translation>打开 Nerolan</translation>
    </message>
    <message>
        <source>User log</source>
        <extracomment>Switch: whether the server logs what its users do.</extracomment>
        <translation>用户日志</translation>
    </message>
    <message>
        <source>Alarm log</source>
        <extracomment>Switch: whether the server logs its alarms.</extracomment>
        <translation>报警日志</translation>
    </message>
    <message>
        <source>Data log</source>
        <extracomment>Switch: whether the server records its data log (measured values over time).</extracomment>
        <translation>数据日志</translation>
    </message>
    <message>
        <source>HTTP port</source>
        <extracomment>TCP port of the server&apos;s web interface.</extracomment>
        <translation>HTTP 端口</translation>
    </message>
    <message>
        <source>HTTPS port</source>
        <extracomment>TCP port of the server&apos;s web interface.</extracomment>
        <translation>HTTPS 端口</translation>
    </message>
    <message>
        <source>Language</source>
        <extracomment>The language of the server&apos;s own user interface (not of this program).</extracomment>
        <translation>语言</translation>
    </message>
    <message>
        <source>Log limit</source>
        <extracomment>Check box: limit the size of the data log; the field beside it holds the limit.</extracomment>
        <translation>日志上限</translation>
    </message>
    <message>
        <source>Project folder…</source>
        <extracomment>Button: choose the folder of the server&apos;s project.</extracomment>
        <translation>项目文件夹…</translation>
    </message>
    <message>
        <source>Data log folder…</source>
        <extracomment>Button: choose the folder the server writes its data log to.</extracomment>
        <translation>数据日志文件夹…</translation>
    </message>
    <message>
        <source>Lock settings</source>
        <extracomment>Button: lock the general settings behind a password.</extracomment>
        <translation>锁定设置</translation>
    </message>
    <message>
        <source>Unlock settings</source>
        <translation>解锁设置</translation>
    </message>
    <message>
        <source>ERROR:</source>
        <extracomment>Caption before the server&apos;s error text.</extracomment>
        <translation>错误：</translation>
    </message>
    <message>
        <source>Server running</source>
        <translation>服务器正在运行</translation>
    </message>
    <message>
        <source>Status:</source>
        <extracomment>Caption before the server&apos;s state in the panel.</extracomment>
        <translation>状态：</translation>
    </message>
    <message>
        <source>%1 size</source>
        <extracomment>Screen reader name of the log limit&apos;s size field; %1 is the check box&apos;s caption.</extracomment>
        <translation>%1大小</translation>
    </message>
    <message>
        <source>Another program changed the settings files. What you were changing is kept as you left it; the other values show the files.</source>
        <extracomment>Shown in the panel when another program changed a configuration file while the operator was changing one of its values in the panel.</extracomment>
        <translation>另一个程序修改了设置文件。您正在修改的内容保持原样；其他值显示文件中的内容。</translation>
    </message>
</context>
<context>
    <name>PanelController</name>
    <message>
        <source>Cannot launch %1.</source>
        <translation>无法启动 %1。</translation>
    </message>
    <message>
        <source>Cannot open the web interface: the HTTP port %1 is not a valid port.</source>
        <translation>无法打开 Web 界面：HTTP 端口 %1 不是有效端口。</translation>
    </message>
    <message>
        <source>Cannot open %1 in the default browser: %2.

Open that address in a web browser to reach the server&apos;s web interface.</source>
        <extracomment>%1 is the web interface&apos;s address, %2 what the opener said, in English.</extracomment>
        <translation>无法在默认浏览器中打开 %1：%2。

请在网页浏览器中打开该地址以访问服务器的网页界面。</translation>
    </message>
</context>
<context>
    <name>PanelTexts</name>
    <message>
        <source>Project Locked</source>
        <extracomment>Button in the state &quot;the server&apos;s project is locked&quot;.</extracomment>
        <translation>项目已锁定</translation>
    </message>
    <message>
        <source>Lock Project</source>
        <extracomment>Button: lock the server&apos;s project against changes.</extracomment>
        <translation>锁定项目</translation>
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
        <translation>串口 %1</translation>
    </message>
</context>
<context>
    <name>ServerFolderChooser</name>
    <message>
        <source>No Nerolan server found at %1: it has no folder %2. Choose the folder the server is installed in.</source>
        <extracomment>%1 is the chosen folder, %2 the folder inside it that the server would have.</extracomment>
        <translation>在 %1 未找到 Nerolan 服务器：缺少文件夹 %2。请选择服务器的安装文件夹。</translation>
    </message>
    <message>
        <source>The server folder %1 is used now but could not be remembered for the next start: %2</source>
        <extracomment>%1 is a folder path; %2 says why the settings file could not be written.</extracomment>
        <translation>服务器文件夹 %1 现已启用，但无法为下次启动保存：%2</translation>
    </message>
    <message>
        <source>Choose server folder…</source>
        <extracomment>Button and tray menu item: choose the folder the Nerolan server is installed in.</extracomment>
        <translation>选择服务器文件夹…</translation>
    </message>
</context>
<context>
    <name>ServerProgramAccount</name>
    <message>
        <source>%1 can be changed by %2; %3 is not run as %4 from there.</source>
        <extracomment>%1 is a file or folder of the server, %2 who besides root can change it (an account such as &quot;nobody (uid 65534)&quot;, or one of the phrases below), %3 the alerting tool&apos;s path, %4 the account it would have run as, such as &quot;root (uid 0)&quot;.</extracomment>
        <translation>%1 可被 %2 修改；不会从该处以 %4 身份运行 %3。</translation>
    </message>
    <message>
        <source>%1 is a symbolic link in a folder of root; root runs no program of the server through a link.</source>
        <extracomment>%1 is the path of the link. root is the system&apos;s administrator account.</extracomment>
        <translation>%1 是 root 文件夹中的符号链接；root 不会通过链接运行服务器的程序。</translation>
    </message>
    <message>
        <source>%1 belongs to uid %2, which has no account on this system; %3 is not run.</source>
        <extracomment>%1 is a file or folder, %2 a user id number, %3 the alerting tool&apos;s path.</extracomment>
        <translation>%1 属于 uid %2，而该 uid 在本系统中没有帐户；不运行 %3。</translation>
    </message>
    <message>
        <source>%1 could not be examined (%2); %3 is not run.</source>
        <extracomment>%1 is a file or folder, %2 the system&apos;s reason (English), %3 the alerting tool&apos;s path.</extracomment>
        <translation>无法检查 %1（%2）；不运行 %3。</translation>
    </message>
    <message>
        <source>%1 does not lie in the server folder %2; it is not run.</source>
        <extracomment>%1 is the alerting tool&apos;s path, %2 the server folder.</extracomment>
        <translation>%1 不在服务器文件夹 %2 中；不运行。</translation>
    </message>
    <message>
        <source>the group %1 (gid %2)</source>
        <extracomment>Completes &quot;... can be changed by %2&quot;: %1 is a group&apos;s name, %2 its number.</extracomment>
        <translation>组 %1（gid %2）</translation>
    </message>
    <message>
        <source>every account</source>
        <extracomment>Completes &quot;... can be changed by %2&quot;.</extracomment>
        <translation>所有帐户</translation>
    </message>
    <message>
        <source>the accounts its access control list names</source>
        <extracomment>Completes &quot;... can be changed by %2&quot;.</extracomment>
        <translation>其访问控制列表中列出的帐户</translation>
    </message>
</context>
<context>
    <name>SettingsLockRules</name>
    <message>
        <source>Enter Password to Lock Settings</source>
        <translation>请输入密码以锁定设置</translation>
    </message>
    <message>
        <source>Enter Password to Unlock Settings</source>
        <translation>请输入密码以解锁设置</translation>
    </message>
    <message>
        <source>Wrong Password entered!</source>
        <translation>密码错误！</translation>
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
        <translation>短信中心</translation>
    </message>
    <message>
        <source>Max SMS</source>
        <extracomment>How many SMS the modem may send (a limit).</extracomment>
        <translation>最大短信数</translation>
    </message>
    <message>
        <source>Port</source>
        <extracomment>The serial port (device) the GSM modem is connected to, not a TCP port.</extracomment>
        <translation>串口</translation>
    </message>
    <message>
        <source>Speed</source>
        <extracomment>Serial line speed in baud.</extracomment>
        <translation>波特率</translation>
    </message>
    <message>
        <source>Stop bits</source>
        <translation>停止位</translation>
    </message>
    <message>
        <source>Data bits</source>
        <translation>数据位</translation>
    </message>
    <message>
        <source>Parity</source>
        <translation>校验</translation>
    </message>
    <message>
        <source>No</source>
        <extracomment>Segments of the parity switch.</extracomment>
        <translation>否</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>Flow ctrl</source>
        <extracomment>Hardware flow control of the serial line (abbreviated to fit).</extracomment>
        <translation>流控制</translation>
    </message>
    <message>
        <source>Off</source>
        <extracomment>Segments of a switch.</extracomment>
        <translation>关</translation>
    </message>
    <message>
        <source>On</source>
        <translation>开</translation>
    </message>
    <message>
        <source>XON/XOFF</source>
        <translation>XON/XOFF</translation>
    </message>
    <message>
        <source>Test SMS</source>
        <translation>测试短信</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>SMS configuration is saved. Please restart PC to take effect.</source>
        <translation>短信配置已保存。请重启 PC 以使其生效。</translation>
    </message>
    <message>
        <source>Enter phone number to send test SMS to.</source>
        <translation>请输入接收测试短信的电话号码。</translation>
    </message>
</context>
<context>
    <name>SmsRequestSender</name>
    <message>
        <source>The SMS request port did not take the request in time.</source>
        <translation>短信请求端口未能及时接收请求。</translation>
    </message>
    <message>
        <source>The phone number holds characters other than 7-bit ASCII.</source>
        <translation>电话号码包含 7 位 ASCII 以外的字符。</translation>
    </message>
</context>
<context>
    <name>StartAtLogin</name>
    <message>
        <source>Cannot create the folder %1.</source>
        <translation>无法创建文件夹 %1。</translation>
    </message>
    <message>
        <source>Cannot remove %1: %2.</source>
        <extracomment>%1 is a file path, %2 the reason from the system.</extracomment>
        <translation>无法删除 %1：%2。</translation>
    </message>
</context>
<context>
    <name>StatusItemView</name>
    <message>
        <source>%1: %2</source>
        <extracomment>The tray item&apos;s tooltip: %1 is the word &quot;Error&quot;, %2 the error text.</extracomment>
        <translation>%1：%2</translation>
    </message>
</context>
<context>
    <name>StepperControl</name>
    <message>
        <source>Increase %1</source>
        <extracomment>Screen reader name of the stepper&apos;s up arrow; %1 is the caption of the value.</extracomment>
        <translation>增大%1</translation>
    </message>
    <message>
        <source>Decrease %1</source>
        <extracomment>Screen reader name of the stepper&apos;s down arrow; %1 is the caption of the value.</extracomment>
        <translation>减小%1</translation>
    </message>
    <message>
        <source>%1 arrows</source>
        <extracomment>Screen reader name of the stepper&apos;s pair of arrows; %1 is the caption of the value.</extracomment>
        <translation>%1箭头按钮</translation>
    </message>
</context>
<context>
    <name>SupervisionNotifier</name>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Nerolan server</source>
        <extracomment>Title of the desktop notifications about the server.</extracomment>
        <translation>Nerolan 服务器</translation>
    </message>
    <message>
        <source>The server is running again.</source>
        <translation>服务器已恢复运行。</translation>
    </message>
</context>
<context>
    <name>SupervisionPhase</name>
    <message>
        <source>Checking…</source>
        <extracomment>The server&apos;s state is not known yet (shown in the tray item and the panel).</extracomment>
        <translation>正在检查…</translation>
    </message>
    <message>
        <source>Waiting for the server&apos;s processes</source>
        <extracomment>One check found the server&apos;s processes missing; the next check decides.</extracomment>
        <translation>正在等待服务器进程</translation>
    </message>
    <message>
        <source>No Nerolan server found at %1</source>
        <extracomment>%1 is a folder path.</extracomment>
        <translation>在 %1 未找到 Nerolan 服务器</translation>
    </message>
</context>
<context>
    <name>TestMailOutcome</name>
    <message>
        <source>the shell to run the alerting tool could not be started.</source>
        <extracomment>Completes &quot;The test mail was not sent: %1&quot;. The alerting tool is the server&apos;s program that sends alert mail.</extracomment>
        <translation>无法启动用于运行报警工具的 shell。</translation>
    </message>
    <message>
        <source>the alerting tool did not finish in time (%1 s) and was stopped.</source>
        <extracomment>%1 is a number of seconds.</extracomment>
        <translation>报警工具未在规定时间（%1 秒）内完成，已被停止。</translation>
    </message>
    <message>
        <source>the alerting tool ended abnormally.</source>
        <translation>报警工具异常结束。</translation>
    </message>
    <message>
        <source>the alerting tool exited with status %1 (the shell did not find it).</source>
        <extracomment>%1 is the exit status number.</extracomment>
        <translation>报警工具以状态 %1 退出（shell 未找到该工具）。</translation>
    </message>
    <message>
        <source>the alerting tool exited with status %1 (the shell could not run it).</source>
        <translation>报警工具以状态 %1 退出（shell 无法运行该工具）。</translation>
    </message>
    <message>
        <source>the alerting tool exited with status %1.</source>
        <translation>报警工具以状态 %1 退出。</translation>
    </message>
    <message>
        <source>It printed nothing.</source>
        <translation>该工具没有任何输出。</translation>
    </message>
    <message>
        <source>The test mail was not sent: %1</source>
        <extracomment>%1 says how the run of the alerting tool ended.</extracomment>
        <translation>测试邮件未发送：%1</translation>
    </message>
    <message>
        <source>Email has been sent, please check your mailbox.</source>
        <translation>邮件已发送，请检查您的邮箱。</translation>
    </message>
    <message>
        <source>On standard error:
%1</source>
        <extracomment>%1 is what the alerting tool wrote to its standard error, on the lines below.</extracomment>
        <translation>标准错误输出：
%1</translation>
    </message>
    <message>
        <source>On standard output:
%1</source>
        <extracomment>%1 is what the alerting tool wrote to its standard output, on the lines below.</extracomment>
        <translation>标准输出：
%1</translation>
    </message>
</context>
<context>
    <name>TestSmsOutcome</name>
    <message>
        <source>SMS has been sent.</source>
        <extracomment>Shown after the test SMS request was handed to the server.</extracomment>
        <translation>短信已发送。</translation>
    </message>
    <message>
        <source>The test SMS request could not be delivered: %1</source>
        <extracomment>%1 says why (the SMS request port did not answer, refused, ...).</extracomment>
        <translation>测试短信请求无法送达：%1</translation>
    </message>
</context>
<context>
    <name>TrayMenu</name>
    <message>
        <source>Open panel</source>
        <translation>打开面板</translation>
    </message>
    <message>
        <source>Open web interface</source>
        <translation>打开 Web 界面</translation>
    </message>
    <message>
        <source>Start at login</source>
        <translation>登录时启动</translation>
    </message>
    <message>
        <source>About nerolan-menubar</source>
        <translation>关于 nerolan-menubar</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>退出</translation>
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

服务器文件夹：%2
控制端口：%3
短信端口：%4

Qt %5

日志以 nerolan-menubar 的名义写入系统日志（journal）和标准错误输出。</translation>
    </message>
    <message>
        <source>Panel at</source>
        <extracomment>Tray submenu: the screen corner where the panel opens when the tray does not say where its item is.</extracomment>
        <translation>面板位置</translation>
    </message>
    <message>
        <source>Top right</source>
        <translation>右上角</translation>
    </message>
    <message>
        <source>Bottom right</source>
        <translation>右下角</translation>
    </message>
    <message>
        <source>Top left</source>
        <translation>左上角</translation>
    </message>
    <message>
        <source>Bottom left</source>
        <translation>左下角</translation>
    </message>
</context>
<context>
    <name>myTask</name>
    <message>
        <source>Process: %1 is not running. Please restart PC</source>
        <extracomment>The names of the server&apos;s processes that were not found take the place of %1 (they are names and stay as they are).</extracomment>
        <translation>以下进程未运行：%1。请重启 PC。</translation>
    </message>
    <message>
        <source>Communication module is not responding. Please restart PC.</source>
        <translation>通信模块无响应。请重启 PC。</translation>
    </message>
    <message>
        <source>The process list could not be read: %1</source>
        <extracomment>%1 is the process lister&apos;s own message, in English as the system gave it.</extracomment>
        <translation>无法读取进程列表：%1</translation>
    </message>
</context>
</TS>
