<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AppSettings</name>
    <message>
        <source>%1 cannot be read, so it was left as it is</source>
        <extracomment>Why a choice could not be remembered: %1 is the app&apos;s own settings file.</extracomment>
        <translation>无法读取 %1，因此未作更改</translation>
    </message>
    <message>
        <source>cannot create the folder %1</source>
        <extracomment>Why a choice could not be remembered: %1 is a folder path.</extracomment>
        <translation>无法创建文件夹 %1</translation>
    </message>
    <message>
        <source>%1 is not a valid settings file, so it was left as it is</source>
        <extracomment>Why a choice could not be remembered: %1 is the app&apos;s own settings file.</extracomment>
        <translation>%1 不是有效的设置文件，因此未作更改</translation>
    </message>
    <message>
        <source>cannot write %1</source>
        <extracomment>Why a choice could not be remembered: %1 is the app&apos;s own settings file.</extracomment>
        <translation>无法写入 %1</translation>
    </message>
</context>
<context>
    <name>DesktopOpener</name>
    <message>
        <source>no program to open it with</source>
        <extracomment>Why an address could not be opened: no opener program (such as xdg-open) is set.</extracomment>
        <translation>没有可用于打开它的程序</translation>
    </message>
    <message>
        <source>%1 could not be started (%2)</source>
        <extracomment>Why an address could not be opened: %1 is the opener program (such as xdg-open), %2 the reason.</extracomment>
        <translation>无法启动 %1（%2）</translation>
    </message>
    <message>
        <source>%1 ended with status %2</source>
        <extracomment>Why an address could not be opened: %1 is the opener program (such as xdg-open), %2 its exit status.</extracomment>
        <translation>%1 已退出，退出码为 %2</translation>
    </message>
    <message>
        <source>%1 ended with status %2: %3</source>
        <extracomment>Why an address could not be opened: %1 is the opener program (such as xdg-open), %2 its exit status, %3 its last line of output as it said it.</extracomment>
        <translation>%1 已退出，退出码为 %2：%3</translation>
    </message>
    <message>
        <source>%1 crashed</source>
        <extracomment>Why an address could not be opened: %1 is the opener program.</extracomment>
        <translation>%1 已崩溃</translation>
    </message>
    <message>
        <source>%1 crashed: %2</source>
        <extracomment>Why an address could not be opened: %1 is the opener program, %2 its last line of output as it said it.</extracomment>
        <translation>%1 已崩溃：%2</translation>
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
        <translation>连接安全</translation>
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
    <message>
        <source>off</source>
        <extracomment>Authentication at the mail relay: none. Like the &quot;off&quot; of the panel&apos;s switches.</extracomment>
        <translation>无</translation>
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
        <source>%1 is out of range: the settings file holds numbers from %2 to %3. The setting was not changed.</source>
        <extracomment>%1 is the number the operator typed, %2 and %3 the smallest and largest number the server&apos;s settings file holds.</extracomment>
        <translation>%1 超出范围：设置文件只能保存 %2 到 %3 之间的数字。设置未更改。</translation>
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
        <extracomment>%1 is the web interface&apos;s address, %2 why the opener could not open it.</extracomment>
        <translation>无法在默认浏览器中打开 %1：%2。

请在浏览器中打开该地址以访问服务器的 Web 界面。</translation>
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
    <name>ProcessListing</name>
    <message>
        <source>%1 crashed and printed nothing</source>
        <translation>%1 已崩溃，且没有任何输出</translation>
    </message>
    <message>
        <source>%1 crashed: %2</source>
        <translation>%1 已崩溃：%2</translation>
    </message>
    <message>
        <source>%1 exited with status %2 and printed nothing</source>
        <translation>%1 已退出，退出码为 %2，且没有任何输出</translation>
    </message>
    <message>
        <source>%1 exited with status %2: %3</source>
        <translation>%1 已退出，退出码为 %2：%3</translation>
    </message>
    <message>
        <source>%1 printed nothing</source>
        <translation>%1 没有任何输出</translation>
    </message>
    <message>
        <source>%1 printed no process table: %2</source>
        <translation>%1 没有输出进程表：%2</translation>
    </message>
    <message>
        <source>%1 could not be started: %2</source>
        <extracomment>%1 is the process lister&apos;s path (such as /bin/ps), %2 the reason.</extracomment>
        <translation>无法启动 %1：%2</translation>
    </message>
    <message>
        <source>%1 did not finish within %2 ms and was killed</source>
        <extracomment>%1 is the process lister&apos;s path (such as /bin/ps), %2 a number of milliseconds.</extracomment>
        <translation>%1 未在 %2 毫秒内完成，已被强制终止</translation>
    </message>
    <message>
        <source>%1 did not start within %2 ms</source>
        <extracomment>%1 is the process lister&apos;s path (such as /bin/ps), %2 a number of milliseconds.</extracomment>
        <translation>%1 未在 %2 毫秒内启动</translation>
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
    <name>ServerConfiguration</name>
    <message>
        <source>%1 was readable by other accounts (mode %2); it is now %3, as the mail relay client accepts no other.</source>
        <extracomment>%1 is a file path, %2 and %3 file modes such as 0644 and 0600.</extracomment>
        <translation>%1 曾可被其他帐户读取（权限 %2）；由于中继客户端不接受其他权限，现已改为 %3。</translation>
    </message>
    <message>
        <source>it belongs to %1, and saved by %2 it would belong to %2 with mode %3, which %1 cannot read (the server may run as %1); save it as %1 or as root</source>
        <extracomment>The reason a file was not saved: %1 and %2 are account names, %3 a file mode such as 0600. root is the system&apos;s administrator account.</extracomment>
        <translation>该文件属于 %1，若由 %2 保存，将归 %2 所有，权限为 %3，%1 将无法读取（服务器可能以 %1 身份运行）；请以 %1 或 root 身份保存</translation>
    </message>
    <message>
        <source>the file is not writable (%1)</source>
        <extracomment>The reason a file was not saved: %1 is the reason from the system.</extracomment>
        <translation>该文件不可写（%1）</translation>
    </message>
    <message>
        <source>the folder %1 was replaced while it was being saved</source>
        <extracomment>The reason a file was not saved: %1 is a folder path.</extracomment>
        <translation>保存期间文件夹 %1 被替换</translation>
    </message>
    <message>
        <source>the file cannot be read (%1), so it was left as it is</source>
        <extracomment>The reason a file was not saved: %1 says why it could not be read.</extracomment>
        <translation>无法读取该文件（%1），因此未作更改</translation>
    </message>
    <message>
        <source>another program kept changing the file</source>
        <extracomment>The reason a file was not saved: it changed again each time it was read.</extracomment>
        <translation>另一个程序不断修改该文件</translation>
    </message>
    <message>
        <source>Could not save %1: %2</source>
        <extracomment>%1 is a file path, %2 the reason.</extracomment>
        <translation>无法保存 %1：%2</translation>
    </message>
    <message>
        <source>another writer of the settings in %1 (%2) kept them locked for more than %3 s, so nothing was changed; try again</source>
        <extracomment>%1 is a folder path, %2 who held the lock (one or more processes, such as &quot;process 1234 (nerolanctl) of nerolan&quot;), %3 a number of seconds.</extracomment>
        <translation>另一个写入 %1 中设置的程序（%2）锁定设置超过 %3 秒，因此未作任何更改；请重试</translation>
    </message>
    <message>
        <source>a process that is gone now</source>
        <extracomment>Who held the lock: the process let go of it and ended meanwhile.</extracomment>
        <translation>一个已结束的进程</translation>
    </message>
    <message>
        <source>the folder %1 cannot be locked against other writers (%2)</source>
        <extracomment>%1 is a folder path, %2 the reason from the system.</extracomment>
        <translation>无法针对其他写入程序锁定文件夹 %1（%2）</translation>
    </message>
    <message>
        <source>a regular file</source>
        <extracomment>What a path is, completing &quot;%1 is %2, not a folder&quot;.</extracomment>
        <translation>普通文件</translation>
    </message>
    <message>
        <source>a folder</source>
        <extracomment>What a path is, completing &quot;%1 is %2, not a regular file&quot;.</extracomment>
        <translation>文件夹</translation>
    </message>
    <message>
        <source>a symbolic link</source>
        <extracomment>What a path is, completing &quot;%1 is %2, not a regular file&quot;.</extracomment>
        <translation>符号链接</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <extracomment>What a path is, completing &quot;%1 is %2, not a regular file&quot;.</extracomment>
        <translation>命名管道</translation>
    </message>
    <message>
        <source>a character device</source>
        <extracomment>What a path is, completing &quot;%1 is %2, not a regular file&quot;.</extracomment>
        <translation>字符设备</translation>
    </message>
    <message>
        <source>a block device</source>
        <extracomment>What a path is, completing &quot;%1 is %2, not a regular file&quot;.</extracomment>
        <translation>块设备</translation>
    </message>
    <message>
        <source>a socket</source>
        <extracomment>What a path is, completing &quot;%1 is %2, not a regular file&quot;.</extracomment>
        <translation>套接字</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <extracomment>What a path is, completing &quot;%1 is %2, not a regular file&quot;.</extracomment>
        <translation>非普通文件</translation>
    </message>
    <message>
        <source>the folder %1 cannot be opened (%2)</source>
        <extracomment>%1 is a folder path, %2 the reason from the system.</extracomment>
        <translation>无法打开文件夹 %1（%2）</translation>
    </message>
    <message>
        <source>%1 is %2, not a folder; links in the server&apos;s folders are not followed</source>
        <extracomment>%1 is a path, %2 what is there instead, such as &quot;a symbolic link&quot;.</extracomment>
        <translation>%1 是%2，不是文件夹；不会跟随服务器文件夹中的链接</translation>
    </message>
    <message>
        <source>a process outside this one&apos;s view</source>
        <extracomment>A process holding the lock that this program cannot see (another PID namespace).</extracomment>
        <translation>本程序看不到的某个进程</translation>
    </message>
    <message>
        <source>process %1 (%2) of %3</source>
        <extracomment>%1 is a process id, %2 the program&apos;s name, %3 the account it runs as.</extracomment>
        <translation>%3 的进程 %1（%2）</translation>
    </message>
    <message>
        <source>process %1 (%2)</source>
        <extracomment>%1 is a process id, %2 the program&apos;s name.</extracomment>
        <translation>进程 %1（%2）</translation>
    </message>
    <message>
        <source>process %1 of %2</source>
        <extracomment>%1 is a process id, %2 the account it runs as.</extracomment>
        <translation>%2 的进程 %1</translation>
    </message>
    <message>
        <source>process %1</source>
        <extracomment>%1 is a process id.</extracomment>
        <translation>进程 %1</translation>
    </message>
    <message>
        <source>the rights of %1, the owner of the folder, could not be taken</source>
        <extracomment>%1 is the name of an account of this system.</extracomment>
        <translation>无法获取文件夹所有者 %1 的权限</translation>
    </message>
    <message>
        <source>The folder %1 could not be created (%2). The setting was not changed.</source>
        <extracomment>%1 is a folder path, %2 the reason.</extracomment>
        <translation>无法创建文件夹 %1（%2）。设置未更改。</translation>
    </message>
    <message>
        <source>something else of that name is there</source>
        <extracomment>The reason why a folder could not be created: a file (or anything but a folder) of the folder&apos;s name is there already.</extracomment>
        <translation>该位置已存在同名的其他文件或文件夹</translation>
    </message>
    <message>
        <source>The project folder %1 has a name that is not UTF-8 text; it cannot be stored. The setting was not changed.</source>
        <extracomment>%1 is the folder&apos;s path as far as it can be shown.</extracomment>
        <translation>项目文件夹 %1 的名称不是 UTF-8 文本，无法保存。设置未更改。</translation>
    </message>
    <message>
        <source>The data-log folder %1 has a name that is not UTF-8 text; it cannot be stored. The setting was not changed.</source>
        <extracomment>%1 is the folder&apos;s path as far as it can be shown.</extracomment>
        <translation>数据日志文件夹 %1 的名称不是 UTF-8 文本，无法保存。设置未更改。</translation>
    </message>
    <message>
        <source>The project folder</source>
        <translation>项目文件夹</translation>
    </message>
    <message>
        <source>The data-log folder</source>
        <translation>数据日志文件夹</translation>
    </message>
    <message>
        <source>%1 The setting was not changed.</source>
        <extracomment>%1 is a whole sentence that says why a folder was refused.</extracomment>
        <translation>%1设置未更改。</translation>
    </message>
    <message>
        <source>The SMTP server</source>
        <translation>SMTP 服务器</translation>
    </message>
    <message>
        <source>The SMTP port</source>
        <translation>SMTP 端口</translation>
    </message>
    <message>
        <source>The sender address</source>
        <translation>发件人地址</translation>
    </message>
    <message>
        <source>The SMTP user</source>
        <translation>SMTP 用户</translation>
    </message>
    <message>
        <source>The SMTP password</source>
        <translation>SMTP 密码</translation>
    </message>
    <message>
        <source>TLS cannot be off while STARTTLS is on: the relay client would send the password in clear text.</source>
        <translation>STARTTLS 开启时不能关闭 TLS：否则中继客户端会以明文发送密码。</translation>
    </message>
    <message>
        <source>The mail relay needs a server and a port: until both are set, no alert mail can be sent.</source>
        <translation>邮件中继需要服务器和端口：两者均设置之前，无法发送报警邮件。</translation>
    </message>
    <message>
        <source>%1 is %2, not a regular file; it was left as it is</source>
        <extracomment>%1 is a file path, %2 what is there instead, such as &quot;a named pipe&quot;.</extracomment>
        <translation>%1 是%2，不是普通文件；未作更改</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <extracomment>%1 is a file path, %2 the reason.</extracomment>
        <translation>无法读取 %1：%2</translation>
    </message>
    <message>
        <source>%1 cannot be looked at (%2)</source>
        <extracomment>%1 is a file path, %2 the reason from the system.</extracomment>
        <translation>无法查看 %1（%2）</translation>
    </message>
    <message>
        <source>%1 holds %2 bytes, more than a settings file ever holds (%3 at most); it was left as it is</source>
        <extracomment>%1 is a file path, %2 and %3 numbers of bytes.</extracomment>
        <translation>%1 有 %2 字节，超过了设置文件应有的大小（最多 %3）；未作更改</translation>
    </message>
    <message>
        <source>%1 grew beyond %2 bytes while it was read; it was left as it is</source>
        <extracomment>%1 is a file path, %2 a number of bytes.</extracomment>
        <translation>%1 在读取期间超过了 %2 字节；未作更改</translation>
    </message>
    <message>
        <source>%1 cannot begin with a tab: the relay client would drop it.</source>
        <extracomment>%1 names a field as the subject of the sentence, e.g. &quot;The SMTP user&quot;.</extracomment>
        <translation>%1不能以制表符开头：中继客户端会将其删除。</translation>
    </message>
    <message>
        <source>%1 cannot end with a tab: the relay client would drop it.</source>
        <extracomment>%1 names a field as the subject of the sentence, e.g. &quot;The SMTP user&quot;.</extracomment>
        <translation>%1不能以制表符结尾：中继客户端会将其删除。</translation>
    </message>
    <message>
        <source>%1 cannot end with a carriage return: the relay client would drop it.</source>
        <extracomment>%1 names a field as the subject of the sentence, e.g. &quot;The SMTP user&quot;.</extracomment>
        <translation>%1不能以回车符 (CR) 结尾：中继客户端会将其删除。</translation>
    </message>
    <message>
        <source>%1 cannot begin and end with a double quote: the relay client would take them for quoting and use the text without them.</source>
        <extracomment>%1 names a field as the subject of the sentence, e.g. &quot;The SMTP password&quot;.</extracomment>
        <translation>%1不能以双引号开头并结尾：中继客户端会将其视为引号，并使用去掉引号后的文本。</translation>
    </message>
    <message>
        <source>%1 cannot contain a NUL character: the relay client would cut the text there.</source>
        <extracomment>%1 names a field as the subject of the sentence, e.g. &quot;The SMTP password&quot;.</extracomment>
        <translation>%1不能包含 NUL 字符：中继客户端会在该处截断文本。</translation>
    </message>
    <message>
        <source>%1 must be a number from 1 to 65535 without a leading zero: the relay client rejects any other port and reads a leading zero as octal.</source>
        <extracomment>%1 names the port field as the subject of the sentence, e.g. &quot;The SMTP port&quot;.</extracomment>
        <translation>%1必须是 1 到 65535 之间且没有前导零的数字：中继客户端会拒绝其他端口，并将前导零读作八进制。</translation>
    </message>
    <message>
        <source>The text for %1</source>
        <extracomment>The subject of a refusal: %1 is a serial device of the server, e.g. /dev/ttyS0.</extracomment>
        <translation>%1 的文本</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not one of the values the modem settings offer.</source>
        <extracomment>%1 names a field as the subject of the sentence, e.g. &quot;The port speed&quot;; %2 is the value given.</extracomment>
        <translation>%1“%2”不是调制解调器设置提供的值之一。</translation>
    </message>
    <message>
        <source>The PIN</source>
        <translation>PIN</translation>
    </message>
    <message>
        <source>The SMS centre number</source>
        <translation>短信中心号码</translation>
    </message>
    <message>
        <source>The SMS count limit</source>
        <translation>短信数量上限</translation>
    </message>
    <message>
        <source>The modem port</source>
        <translation>调制解调器串口</translation>
    </message>
    <message>
        <source>The port speed</source>
        <translation>波特率</translation>
    </message>
    <message>
        <source>The stop bits</source>
        <translation>停止位</translation>
    </message>
    <message>
        <source>The data bits</source>
        <translation>数据位</translation>
    </message>
    <message>
        <source>%1 cannot contain a space: it could not be read back from the file.</source>
        <extracomment>%1 names a field as the subject of the sentence, e.g. &quot;The SMTP server&quot;.</extracomment>
        <translation>%1不能包含空格：否则无法从文件中读回。</translation>
    </message>
    <message>
        <source>%1 cannot contain a comma: it could not be read back from the file.</source>
        <extracomment>%1 names a field as the subject of the sentence, e.g. &quot;The text for /dev/ttyS0&quot;.</extracomment>
        <translation>%1不能包含逗号：否则无法从文件中读回。</translation>
    </message>
    <message>
        <source>%1 cannot contain a line feed: it could not be read back from the file.</source>
        <extracomment>%1 names a field as the subject of the sentence, e.g. &quot;The SMTP server&quot;.</extracomment>
        <translation>%1不能包含换行符：否则无法从文件中读回。</translation>
    </message>
    <message>
        <source>%1 cannot contain the character &quot;%2&quot;: it could not be read back from the file.</source>
        <extracomment>%1 names a field as the subject of the sentence, %2 is one character.</extracomment>
        <translation>%1不能包含字符“%2”：否则无法从文件中读回。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a usable settings key.</source>
        <extracomment>%1 is a key of the server&apos;s settings file.</extracomment>
        <translation>“%1”不是可用的设置键。</translation>
    </message>
    <message>
        <source>The value of %1</source>
        <extracomment>The subject of a refusal: %1 is a key of the server&apos;s settings file, e.g. http_port.</extracomment>
        <translation>%1 的值</translation>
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
        <translation>服务器文件夹 %1 现已使用，但无法为下次启动保存：%2</translation>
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
        <extracomment>%1 is a file or folder, %2 the system&apos;s reason, %3 the alerting tool&apos;s path.</extracomment>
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
        <translation>密码错误。</translation>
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
        <translation>校验位</translation>
    </message>
    <message>
        <source>No</source>
        <extracomment>Segments of the parity switch.</extracomment>
        <translation>无</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>有</translation>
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
    <name>SystemError</name>
    <message>
        <source>Operation not permitted</source>
        <translation>不允许的操作</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>没有那个文件或文件夹</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>输入/输出错误</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>权限被拒绝</translation>
    </message>
    <message>
        <source>Device or resource busy</source>
        <translation>设备或资源忙</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>文件已存在</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>不是文件夹</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>是文件夹</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>打开的文件过多</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>设备上没有剩余空间</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>只读文件系统</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>文件名过长</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>符号链接的层数过多</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>超出磁盘配额</translation>
    </message>
    <message>
        <source>No locks available</source>
        <translation>没有可用的锁</translation>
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
        <translation>报警工具未在规定时间（%1 秒）内完成，已被强制终止。</translation>
    </message>
    <message>
        <source>the alerting tool ended abnormally.</source>
        <translation>报警工具异常退出。</translation>
    </message>
    <message>
        <source>the alerting tool exited with status %1 (the shell did not find it).</source>
        <extracomment>%1 is the exit status number.</extracomment>
        <translation>报警工具已退出，退出码为 %1（shell 未找到该工具）。</translation>
    </message>
    <message>
        <source>the alerting tool exited with status %1 (the shell could not run it).</source>
        <translation>报警工具已退出，退出码为 %1（shell 无法运行该工具）。</translation>
    </message>
    <message>
        <source>the alerting tool exited with status %1.</source>
        <translation>报警工具已退出，退出码为 %1。</translation>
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
        <translation>测试短信请求未能送达：%1</translation>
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
    <message>
        <source>Cannot remember where the panel opens: %1.</source>
        <extracomment>%1 says why the app&apos;s own settings file could not be written.</extracomment>
        <translation>无法记住面板的位置：%1。</translation>
    </message>
</context>
<context>
    <name>myTask</name>
    <message numerus="yes">
        <source>Process: %1 is not running. Please restart PC</source>
        <extracomment>The names of the server&apos;s processes that were not found take the place of %1 (they are names and stay as they are), as a list; the plural form follows how many there are.</extracomment>
        <translation>
            <numerusform>以下进程未运行：%1。请重启 PC。</numerusform>
        </translation>
    </message>
    <message>
        <source>Communication module is not responding. Please restart PC.</source>
        <translation>通信模块无响应。请重启 PC。</translation>
    </message>
    <message>
        <source>The process list could not be read: %1</source>
        <extracomment>%1 says why: the process lister could not be started, failed or printed no table.</extracomment>
        <translation>无法读取进程列表：%1</translation>
    </message>
</context>
</TS>
