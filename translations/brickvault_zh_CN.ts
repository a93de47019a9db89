<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>brickvault::AboutBox</name>
    <message>
        <source>About Brickvault</source>
        <translation>关于 Brickvault</translation>
    </message>
    <message>
        <source>Created By:</source>
        <translation>制作：</translation>
    </message>
    <message>
        <source>Home Page:</source>
        <translation>主页：</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>brickvault::CommandLine</name>
    <message>
        <source>move the block</source>
        <translation>移动方块</translation>
    </message>
    <message>
        <source>turn the block</source>
        <translation>旋转方块</translation>
    </message>
    <message>
        <source>push it one row down (one point)</source>
        <translation>将方块下推一行（得 1 分）</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>新游戏</translation>
    </message>
    <message>
        <source>Pause/Resume</source>
        <translation>暂停/继续</translation>
    </message>
    <message>
        <source>Reset scores</source>
        <translation>重置排行榜</translation>
    </message>
    <message>
        <source>High scores</source>
        <translation>排行榜</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Music on/off</source>
        <translation>音乐开/关</translation>
    </message>
    <message>
        <source>Sound on/off</source>
        <translation>音效开/关</translation>
    </message>
    <message>
        <source>Online settings</source>
        <translation>在线设置</translation>
    </message>
    <message>
        <source>Online list</source>
        <translation>在线排行榜</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>上</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>下</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>Two keys that do the same, as the help lists them: &quot;Left, Right&quot;.</extracomment>
        <translation>%1、%2</translation>
    </message>
    <message>
        <source>option --show-error needs a text</source>
        <translation>选项 --show-error 需要一段文本</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>意外的参数“%1”</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>选项“%1”需要一个值</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>未知选项“%1”</translation>
    </message>
    <message>
        <source>Usage: brickvault [--help | --version]
Brickvault, a falling-block puzzle game: blocks of four cells fall down a
well 12 cells wide and 20 deep; fill whole rows to score.

Options:
  --help            show this text and end
  --version         show the version and end
  Qt&apos;s own options, such as -platform NAME, -display DISPLAY or -style NAME,
  are taken as in every Qt program.</source>
        <translation>用法：brickvault [--help | --version]
Brickvault 是一款方块下落益智游戏：由四个格子组成的方块落入宽 12 格、
高 20 格的场地；填满整行即可得分。

选项：
  --help            显示此帮助并退出
  --version         显示版本并退出
  Qt 自身的选项（如 -platform 名称、-display 显示器或 -style 名称）
  与在其他 Qt 程序中一样可用。</translation>
    </message>
    <message>
        <source>Keys:</source>
        <translation>按键：</translation>
    </message>
    <message>
        <source>Files:
  Started as brickvault, the game works in $XDG_DATA_HOME/brickvault
  (~/.local/share/brickvault by default), which it makes on the first start
  and fills with its sounds, music and animation; there it keeps the ten
  best scores (highscore.dat) and the settings (settings.dat).</source>
        <translation>文件：
  以 brickvault 启动时，游戏在 $XDG_DATA_HOME/brickvault（默认为
  ~/.local/share/brickvault）中运行。首次启动时会创建该文件夹，并放入
  游戏的音效、音乐和动画；十个最高分（highscore.dat）和设置
  （settings.dat）也保存在那里。</translation>
    </message>
    <message>
        <source>Online scores:</source>
        <translation>在线排行榜：</translation>
    </message>
    <message>
        <source>  A new high score can go to the online list at %1.
  Sending is on for a new player; F9 turns it off, makes it automatic
  or sends through a proxy.</source>
        <translation>  新的高分可以发送到 %1 的在线排行榜。
  新玩家默认开启发送；按 F9 可关闭发送、改为自动发送或通过代理发送。</translation>
    </message>
    <message>
        <source>  This build names no score server, so sending is off for a new
  player. F9 turns it on and sends through a proxy, for example to a
  brickvault-scores server given as the proxy.</source>
        <translation>  此版本未指定成绩服务器，因此新玩家默认关闭发送。按 F9 可开启发送并
  通过代理发送，例如发送到设为代理的 brickvault-scores 服务器。</translation>
    </message>
    <message>
        <source>Score server: %1</source>
        <translation>成绩服务器：%1</translation>
    </message>
    <message>
        <source>Score server: none (no online list)</source>
        <translation>成绩服务器：无（没有在线排行榜）</translation>
    </message>
    <message>
        <source>brickvault: %1 (brickvault --help lists the options)</source>
        <translation>brickvault：%1（运行 brickvault --help 查看所有选项）</translation>
    </message>
</context>
<context>
    <name>brickvault::ErrorBox</name>
    <message>
        <source>%1.</source>
        <extracomment>The error box&apos;s message with the full stop it gets when it ends in a letter or digit.</extracomment>
        <translation>%1。</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>未知错误</translation>
    </message>
</context>
<context>
    <name>brickvault::FileError</name>
    <message>
        <source>File access denied</source>
        <translation>文件访问被拒绝</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>磁盘已满</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <translation>输入/输出错误 %1</translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation>读取超出文件末尾</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>无法写入 %1</translation>
    </message>
</context>
<context>
    <name>brickvault::FirstRunNotice</name>
    <message>
        <source>Brickvault First run</source>
        <translation>Brickvault 首次运行</translation>
    </message>
    <message>
        <source>Brickvault has the possibility to submit your highscores to the harbrook Brickvault Highscore list!
So you can view other peoples scores and try to be the best brickvault player on the net!
If you want to use this feature you will have to set up your connection and score submit settings in the online highscore menu!
If you don&apos;t have an internet connection please disable online score submitting in the same menu (it&apos;s enabled by default!).

Note: You will see this message only once!</source>
        <translation>Brickvault 可以将你的高分提交到 Harbrook 的 Brickvault 排行榜！
这样你就能看到其他玩家的成绩，并争取成为网上最强的 Brickvault 玩家！
如果想使用此功能，请在“在线排行榜”菜单中设置网络连接和成绩提交选项。
如果没有连接互联网，请在同一菜单中关闭在线提交成绩（默认开启）。

注意：此消息只会显示一次！</translation>
    </message>
</context>
<context>
    <name>brickvault::GameEnd</name>
    <message>
        <source>Brickvault has the possibitly to submit your Highscore to the Harbrook online highscore list.
If you want to submit the score automaticly everytime or disable online highscore submitting or if u don&apos;t have internet,
then you can set these settings in online highscores - setup menu.
If you use a proxy server you will have to specify it there also!
Do you want to submit your score to the online highscore list now?</source>
        <extracomment>Names the Setup item of the online menu, as the menu is translated.</extracomment>
        <translation>Brickvault 可以将你的高分提交到 Harbrook 在线排行榜。
如果你想每次都自动提交成绩、关闭在线提交，或者没有连接互联网，
可以在“在线排行榜 → 设置”菜单中进行设置。
如果你使用代理服务器，也需要在那里指定！
现在要将成绩提交到在线排行榜吗？</translation>
    </message>
    <message>
        <source>Online score submitting</source>
        <translation>在线提交成绩</translation>
    </message>
</context>
<context>
    <name>brickvault::GameScreen</name>
    <message>
        <source>Level: %1</source>
        <translation>等级：%1</translation>
    </message>
    <message>
        <source>Lines: %1</source>
        <translation>行数：%1</translation>
    </message>
    <message>
        <source>Points: %1</source>
        <translation>得分：%1</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>已暂停</translation>
    </message>
</context>
<context>
    <name>brickvault::HighScoresWindow</name>
    <message>
        <source>Brickvault (offline) High scores</source>
        <translation>Brickvault 本地排行榜</translation>
    </message>
</context>
<context>
    <name>brickvault::Launcher</name>
    <message>
        <source>neither XDG_DATA_HOME nor HOME is set, so there is no folder for the game&apos;s files</source>
        <translation>XDG_DATA_HOME 和 HOME 均未设置，没有可存放游戏文件的文件夹</translation>
    </message>
    <message>
        <source>cannot make the game&apos;s folder %1</source>
        <translation>无法创建游戏文件夹 %1</translation>
    </message>
    <message>
        <source>cannot write to the game&apos;s folder %1</source>
        <translation>无法写入游戏文件夹 %1</translation>
    </message>
    <message>
        <source>cannot put %1 into the game&apos;s folder %2</source>
        <translation>无法将 %1 放入游戏文件夹 %2</translation>
    </message>
</context>
<context>
    <name>brickvault::MainMenu</name>
    <message>
        <source>Game</source>
        <translation>游戏(&amp;G)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置(&amp;S)</translation>
    </message>
    <message>
        <source>Online High scores</source>
        <translation>在线排行榜(&amp;O)</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新游戏(&amp;N)</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停(&amp;P)</translation>
    </message>
    <message>
        <source>Reset High scores</source>
        <translation>重置排行榜(&amp;R)</translation>
    </message>
    <message>
        <source>High Offline Scores</source>
        <translation>本地排行榜(&amp;H)</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出(&amp;E)</translation>
    </message>
    <message>
        <source>Music on</source>
        <translation>音乐(&amp;M)</translation>
    </message>
    <message>
        <source>Sound on</source>
        <translation>音效(&amp;S)</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>设置(&amp;S)</translation>
    </message>
    <message>
        <source>View Online High scores</source>
        <translation>查看在线排行榜(&amp;V)</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于(&amp;A)</translation>
    </message>
    <message>
        <source>Resume Game</source>
        <extracomment>The Pause item while a game is paused; it may share Pause&apos;s access key.</extracomment>
        <translation>继续游戏(&amp;S)</translation>
    </message>
</context>
<context>
    <name>brickvault::MainWindow</name>
    <message>
        <source>New game</source>
        <translation>新游戏</translation>
    </message>
    <message>
        <source>You are already playing a game, starting a new game will stop the current game!
Are you sure you want to start a new game ?</source>
        <translation>游戏正在进行中，开始新游戏将结束当前游戏！
确定要开始新游戏吗？</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>Are you sure you want to reset the highscores ?</source>
        <translation>确定要重置排行榜吗？</translation>
    </message>
    <message>
        <source>Brickvault - Paused</source>
        <translation>Brickvault - 已暂停</translation>
    </message>
</context>
<context>
    <name>brickvault::NameDialog</name>
    <message>
        <source>Congratulations</source>
        <translation>恭喜</translation>
    </message>
    <message>
        <source>You have a highscore!</source>
        <translation>你创造了新纪录！</translation>
    </message>
    <message>
        <source>Points: %1</source>
        <translation>得分：%1</translation>
    </message>
    <message>
        <source>Please Enter Your initials below</source>
        <extracomment>The name field takes only A-Z, a-z, 0-9 and blanks.</extracomment>
        <translation>请在下方用英文字母输入姓名缩写</translation>
    </message>
    <message>
        <source>Add My Score</source>
        <translation>保存成绩</translation>
    </message>
    <message>
        <source>Don&apos;t Add it</source>
        <translation>不保存</translation>
    </message>
</context>
<context>
    <name>brickvault::OnlineScoresNotice</name>
    <message>
        <source>To view the online highscores you will have to browse to the</source>
        <extracomment>The maker&apos;s name, a link, follows this text after a blank.</extracomment>
        <translation>要查看在线排行榜，请访问</translation>
    </message>
    <message>
        <source>homepage and select your language. When the main menu is loaded click on the my software button and choose games in the submenu. </source>
        <extracomment>Follows the maker&apos;s name (a link) after a blank. &quot;my software&quot; and &quot;games&quot; name a button and a submenu of the maker&apos;s web site.</extracomment>
        <translation>的主页并选择语言。主菜单加载后，点击“我的软件”按钮，然后在子菜单中选择“游戏”。 </translation>
    </message>
    <message>
        <source>Viewing Online High scores</source>
        <translation>查看在线排行榜</translation>
    </message>
    <message>
        <source>Find the listing for Brickvault and click on the &quot;online high scores&quot; link in the details of the game. Please don&apos;t link directly to the high score page since it may change from time to time !!!</source>
        <translation>找到 Brickvault 的条目，在游戏详情中点击“在线排行榜”链接。请不要直接链接到排行榜页面，它的地址可能会不时变化！</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>brickvault::OnlineSettingsDialog</name>
    <message>
        <source>Online HighScores Settings</source>
        <translation>在线排行榜设置</translation>
    </message>
    <message>
        <source>Enable Online High Score Submitting</source>
        <translation>启用在线提交成绩</translation>
    </message>
    <message>
        <source>Enable Automatic Submitting</source>
        <translation>启用自动提交</translation>
    </message>
    <message>
        <source>Use Proxy Server</source>
        <translation>使用代理服务器</translation>
    </message>
    <message>
        <source>Proxy Server:</source>
        <translation>服务器：</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>端口：</translation>
    </message>
    <message>
        <source>Note: High scores are only submitted online if you got an</source>
        <extracomment>The first line of a two-line note (about 230 to 281 pixels); the next text starts its second line.</extracomment>
        <translation>注意：只有当你的成绩进入本地（离线）排行榜时，</translation>
    </message>
    <message>
        <source>ofline High score !!!!</source>
        <extracomment>The note&apos;s second line: a new entry in the local high scores.</extracomment>
        <translation>才会被提交到在线排行榜！</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>brickvault::SubmitWindow</name>
    <message>
        <source>Send error</source>
        <translation>提交错误</translation>
    </message>
    <message>
        <source>An error occured while trying to submit your score!
Please make sure you are connected to the internet,if you want to submit your scores online!
Or that you have specified the corect proxy server and port for your connection!</source>
        <translation>提交成绩时出错！
如需在线提交成绩，请确认已连接到互联网！
另外，请检查代理服务器和端口是否设置正确！</translation>
    </message>
    <message>
        <source>Sending Score</source>
        <translation>正在提交成绩</translation>
    </message>
    <message>
        <source>Sending Failed</source>
        <translation>提交失败</translation>
    </message>
</context>
</TS>
