<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>brickvault::AboutBox</name>
    <message>
        <source>About Brickvault</source>
        <translation>Об игре Brickvault</translation>
    </message>
    <message>
        <source>Created By:</source>
        <translation>Автор:</translation>
    </message>
    <message>
        <source>Home Page:</source>
        <translation>Сайт:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>brickvault::CommandLine</name>
    <message>
        <source>move the block</source>
        <translation>сдвинуть блок</translation>
    </message>
    <message>
        <source>turn the block</source>
        <translation>повернуть блок</translation>
    </message>
    <message>
        <source>push it one row down (one point)</source>
        <translation>опустить блок на одну линию (одно очко)</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Новая игра</translation>
    </message>
    <message>
        <source>Pause/Resume</source>
        <translation>Пауза/Продолжить</translation>
    </message>
    <message>
        <source>Reset scores</source>
        <translation>Сбросить рекорды</translation>
    </message>
    <message>
        <source>High scores</source>
        <translation>Рекорды</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Music on/off</source>
        <translation>Музыка вкл./выкл.</translation>
    </message>
    <message>
        <source>Sound on/off</source>
        <translation>Звуки вкл./выкл.</translation>
    </message>
    <message>
        <source>Online settings</source>
        <translation>Настройки онлайн</translation>
    </message>
    <message>
        <source>Online list</source>
        <translation>Рекорды онлайн</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Об игре</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Влево</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Вправо</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Вверх</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Вниз</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>Two keys that do the same, as the help lists them: &quot;Left, Right&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>option --show-error needs a text</source>
        <translation>параметру --show-error нужен текст</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>неожиданный аргумент «%1»</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>параметру «%1» нужно значение</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>неизвестный параметр «%1»</translation>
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
        <translation>Использование: brickvault [--help | --version]
Brickvault — головоломка с падающими блоками: блоки из четырёх клеток падают
в колодец шириной 12 клеток и глубиной 20; заполняйте целые линии, чтобы
набирать очки.

Параметры:
  --help            показать этот текст и выйти
  --version         показать версию и выйти
  Собственные параметры Qt, например -platform ИМЯ, -display ДИСПЛЕЙ или
  -style ИМЯ, принимаются, как в любой программе на Qt.</translation>
    </message>
    <message>
        <source>Keys:</source>
        <translation>Клавиши:</translation>
    </message>
    <message>
        <source>Files:
  Started as brickvault, the game works in $XDG_DATA_HOME/brickvault
  (~/.local/share/brickvault by default), which it makes on the first start
  and fills with its sounds, music and animation; there it keeps the ten
  best scores (highscore.dat) and the settings (settings.dat).</source>
        <translation>Файлы:
  При запуске командой brickvault игра работает в $XDG_DATA_HOME/brickvault
  (по умолчанию ~/.local/share/brickvault). Эту папку она создаёт при первом
  запуске и кладёт в неё свои звуки, музыку и анимацию; там же хранятся
  десять лучших результатов (highscore.dat) и настройки (settings.dat).</translation>
    </message>
    <message>
        <source>Online scores:</source>
        <translation>Рекорды онлайн:</translation>
    </message>
    <message>
        <source>  A new high score can go to the online list at %1.
  Sending is on for a new player; F9 turns it off, makes it automatic
  or sends through a proxy.</source>
        <translation>  Новый рекорд можно отправить в онлайн-таблицу на %1.
  Для нового игрока отправка включена; F9 выключает её, делает
  автоматической или направляет через прокси-сервер.</translation>
    </message>
    <message>
        <source>  This build names no score server, so sending is off for a new
  player. F9 turns it on and sends through a proxy, for example to a
  brickvault-scores server given as the proxy.</source>
        <translation>  В этой сборке не указан сервер рекордов, поэтому для нового игрока
  отправка выключена. F9 включает её и отправляет через прокси-сервер,
  например на сервер brickvault-scores, указанный как прокси.</translation>
    </message>
    <message>
        <source>Score server: %1</source>
        <translation>Сервер рекордов: %1</translation>
    </message>
    <message>
        <source>Score server: none (no online list)</source>
        <translation>Сервер рекордов: нет (без онлайн-таблицы)</translation>
    </message>
    <message>
        <source>brickvault: %1 (brickvault --help lists the options)</source>
        <translation>brickvault: %1 (список параметров: brickvault --help)</translation>
    </message>
</context>
<context>
    <name>brickvault::ErrorBox</name>
    <message>
        <source>%1.</source>
        <extracomment>The error box&apos;s message with the full stop it gets when it ends in a letter or digit.</extracomment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Неизвестная ошибка</translation>
    </message>
</context>
<context>
    <name>brickvault::FileError</name>
    <message>
        <source>File access denied</source>
        <translation>Доступ к файлу запрещён</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Диск заполнен</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <translation>Ошибка ввода-вывода %1</translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation>Чтение за концом файла</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Не удаётся записать %1</translation>
    </message>
</context>
<context>
    <name>brickvault::FirstRunNotice</name>
    <message>
        <source>Brickvault First run</source>
        <translation>Brickvault — первый запуск</translation>
    </message>
    <message>
        <source>Brickvault has the possibility to submit your highscores to the harbrook Brickvault Highscore list!
So you can view other peoples scores and try to be the best brickvault player on the net!
If you want to use this feature you will have to set up your connection and score submit settings in the online highscore menu!
If you don&apos;t have an internet connection please disable online score submitting in the same menu (it&apos;s enabled by default!).

Note: You will see this message only once!</source>
        <translation>Brickvault умеет отправлять ваши рекорды в таблицу рекордов Brickvault на сайте Harbrook!
Так вы сможете видеть результаты других игроков и побороться за звание лучшего игрока Brickvault в сети!
Чтобы пользоваться этой возможностью, настройте подключение и отправку результатов в меню «Рекорды онлайн»!
Если у вас нет подключения к интернету, отключите отправку результатов в том же меню (по умолчанию она включена!).

Примечание: это сообщение появится только один раз!</translation>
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
        <translation>Brickvault может отправить ваш рекорд в онлайн-таблицу рекордов Harbrook.
Если вы хотите каждый раз отправлять результат автоматически, отключить отправку или у вас нет интернета,
это можно настроить в меню «Рекорды онлайн → Настроить».
Если вы используете прокси-сервер, его тоже нужно указать там!
Отправить ваш результат в онлайн-таблицу рекордов сейчас?</translation>
    </message>
    <message>
        <source>Online score submitting</source>
        <translation>Отправка результата</translation>
    </message>
</context>
<context>
    <name>brickvault::GameScreen</name>
    <message>
        <source>Level: %1</source>
        <translation>Уровень: %1</translation>
    </message>
    <message>
        <source>Lines: %1</source>
        <translation>Линии: %1</translation>
    </message>
    <message>
        <source>Points: %1</source>
        <translation>Очки: %1</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Пауза</translation>
    </message>
</context>
<context>
    <name>brickvault::HighScoresWindow</name>
    <message>
        <source>Brickvault (offline) High scores</source>
        <translation>Brickvault — локальные рекорды</translation>
    </message>
</context>
<context>
    <name>brickvault::Launcher</name>
    <message>
        <source>neither XDG_DATA_HOME nor HOME is set, so there is no folder for the game&apos;s files</source>
        <translation>не заданы ни XDG_DATA_HOME, ни HOME, поэтому нет папки для файлов игры</translation>
    </message>
    <message>
        <source>cannot make the game&apos;s folder %1</source>
        <translation>не удаётся создать папку игры %1</translation>
    </message>
    <message>
        <source>cannot write to the game&apos;s folder %1</source>
        <translation>не удаётся записывать в папку игры %1</translation>
    </message>
    <message>
        <source>cannot put %1 into the game&apos;s folder %2</source>
        <translation>не удаётся скопировать %1 в папку игры %2</translation>
    </message>
</context>
<context>
    <name>brickvault::MainMenu</name>
    <message>
        <source>Game</source>
        <translation>&amp;Игра</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>&amp;Настройки</translation>
    </message>
    <message>
        <source>Online High scores</source>
        <translation>&amp;Рекорды онлайн</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>New</source>
        <translation>&amp;Новая игра</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>&amp;Пауза</translation>
    </message>
    <message>
        <source>Reset High scores</source>
        <translation>&amp;Сбросить рекорды</translation>
    </message>
    <message>
        <source>High Offline Scores</source>
        <translation>&amp;Локальные рекорды</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>&amp;Выход</translation>
    </message>
    <message>
        <source>Music on</source>
        <translation>&amp;Музыка</translation>
    </message>
    <message>
        <source>Sound on</source>
        <translation>&amp;Звуки</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>&amp;Настроить</translation>
    </message>
    <message>
        <source>View Online High scores</source>
        <translation>&amp;Смотреть рекорды онлайн</translation>
    </message>
    <message>
        <source>About</source>
        <translation>&amp;Об игре</translation>
    </message>
    <message>
        <source>Resume Game</source>
        <extracomment>The Pause item while a game is paused; it may share Pause&apos;s access key.</extracomment>
        <translation>&amp;Продолжить</translation>
    </message>
</context>
<context>
    <name>brickvault::MainWindow</name>
    <message>
        <source>New game</source>
        <translation>Новая игра</translation>
    </message>
    <message>
        <source>You are already playing a game, starting a new game will stop the current game!
Are you sure you want to start a new game ?</source>
        <translation>Вы уже играете. Если начать новую игру, текущая будет прервана!
Вы действительно хотите начать новую игру?</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Подтверждение</translation>
    </message>
    <message>
        <source>Are you sure you want to reset the highscores ?</source>
        <translation>Вы действительно хотите сбросить рекорды?</translation>
    </message>
    <message>
        <source>Brickvault - Paused</source>
        <translation>Brickvault — пауза</translation>
    </message>
</context>
<context>
    <name>brickvault::NameDialog</name>
    <message>
        <source>Congratulations</source>
        <translation>Поздравляем!</translation>
    </message>
    <message>
        <source>You have a highscore!</source>
        <translation>Новый рекорд!</translation>
    </message>
    <message>
        <source>Points: %1</source>
        <translation>Очки: %1</translation>
    </message>
    <message>
        <source>Please Enter Your initials below</source>
        <extracomment>The name field takes only A-Z, a-z, 0-9 and blanks.</extracomment>
        <translation>Введите свои инициалы латиницей</translation>
    </message>
    <message>
        <source>Add My Score</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Don&apos;t Add it</source>
        <translation>Не сохранять</translation>
    </message>
</context>
<context>
    <name>brickvault::OnlineScoresNotice</name>
    <message>
        <source>To view the online highscores you will have to browse to the</source>
        <extracomment>The maker&apos;s name, a link, follows this text after a blank.</extracomment>
        <translation>Чтобы посмотреть рекорды онлайн, зайдите на сайт</translation>
    </message>
    <message>
        <source>homepage and select your language. When the main menu is loaded click on the my software button and choose games in the submenu. </source>
        <extracomment>Follows the maker&apos;s name (a link) after a blank. &quot;my software&quot; and &quot;games&quot; name a button and a submenu of the maker&apos;s web site.</extracomment>
        <translation>и выберите язык. Когда загрузится главное меню, нажмите кнопку «Мои программы» и выберите «Игры» в подменю. </translation>
    </message>
    <message>
        <source>Viewing Online High scores</source>
        <translation>Просмотр рекордов онлайн</translation>
    </message>
    <message>
        <source>Find the listing for Brickvault and click on the &quot;online high scores&quot; link in the details of the game. Please don&apos;t link directly to the high score page since it may change from time to time !!!</source>
        <translation>Найдите в списке Brickvault и нажмите ссылку «рекорды онлайн» в описании игры. Не ставьте ссылку прямо на страницу рекордов: её адрес может время от времени меняться!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>brickvault::OnlineSettingsDialog</name>
    <message>
        <source>Online HighScores Settings</source>
        <translation>Настройки рекордов онлайн</translation>
    </message>
    <message>
        <source>Enable Online High Score Submitting</source>
        <translation>Отправлять рекорды онлайн</translation>
    </message>
    <message>
        <source>Enable Automatic Submitting</source>
        <translation>Отправлять автоматически</translation>
    </message>
    <message>
        <source>Use Proxy Server</source>
        <translation>Через прокси-сервер</translation>
    </message>
    <message>
        <source>Proxy Server:</source>
        <translation>Сервер:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Порт:</translation>
    </message>
    <message>
        <source>Note: High scores are only submitted online if you got an</source>
        <extracomment>The first line of a two-line note (about 230 to 281 pixels); the next text starts its second line.</extracomment>
        <translation>Примечание: онлайн отправляется лишь результат,</translation>
    </message>
    <message>
        <source>ofline High score !!!!</source>
        <extracomment>The note&apos;s second line: a new entry in the local high scores.</extracomment>
        <translation>попавший в локальную таблицу рекордов!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>brickvault::SubmitWindow</name>
    <message>
        <source>Send error</source>
        <translation>Ошибка отправки</translation>
    </message>
    <message>
        <source>An error occured while trying to submit your score!
Please make sure you are connected to the internet,if you want to submit your scores online!
Or that you have specified the corect proxy server and port for your connection!</source>
        <translation>При отправке результата произошла ошибка!
Если вы хотите отправлять результаты онлайн, убедитесь, что компьютер подключён к интернету!
Также проверьте, правильно ли указаны прокси-сервер и порт для вашего подключения!</translation>
    </message>
    <message>
        <source>Sending Score</source>
        <translation>Отправка рекорда</translation>
    </message>
    <message>
        <source>Sending Failed</source>
        <translation>Ошибка отправки</translation>
    </message>
</context>
</TS>
