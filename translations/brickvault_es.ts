<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>brickvault::AboutBox</name>
    <message>
        <source>About Brickvault</source>
        <translation>Acerca de Brickvault</translation>
    </message>
    <message>
        <source>Created By:</source>
        <translation>Creado por:</translation>
    </message>
    <message>
        <source>Home Page:</source>
        <translation>Página web:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>brickvault::CommandLine</name>
    <message>
        <source>move the block</source>
        <translation>mover el bloque</translation>
    </message>
    <message>
        <source>turn the block</source>
        <translation>girar el bloque</translation>
    </message>
    <message>
        <source>push it one row down (one point)</source>
        <translation>bajar el bloque una línea (un punto)</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nueva partida</translation>
    </message>
    <message>
        <source>Pause/Resume</source>
        <translation>Pausa/Reanudar</translation>
    </message>
    <message>
        <source>Reset scores</source>
        <translation>Borrar récords</translation>
    </message>
    <message>
        <source>High scores</source>
        <translation>Récords</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Music on/off</source>
        <translation>Activar/desactivar música</translation>
    </message>
    <message>
        <source>Sound on/off</source>
        <translation>Activar/desactivar sonidos</translation>
    </message>
    <message>
        <source>Online settings</source>
        <translation>Opciones en línea</translation>
    </message>
    <message>
        <source>Online list</source>
        <translation>Récords en línea</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Arriba</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Abajo</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>Two keys that do the same, as the help lists them: &quot;Left, Right&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>option --show-error needs a text</source>
        <translation>la opción --show-error necesita un texto</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argumento inesperado «%1»</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>la opción «%1» necesita un valor</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>opción desconocida «%1»</translation>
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
        <translation>Uso: brickvault [--help | --version]
Brickvault, un juego de bloques que caen: bloques de cuatro casillas caen por
un pozo de 12 casillas de ancho y 20 de fondo; completa líneas para puntuar.

Opciones:
  --help            muestra este texto y termina
  --version         muestra la versión y termina
  Las opciones propias de Qt, como -platform NOMBRE, -display PANTALLA o
  -style NOMBRE, se aceptan como en cualquier programa Qt.</translation>
    </message>
    <message>
        <source>Keys:</source>
        <translation>Teclas:</translation>
    </message>
    <message>
        <source>Files:
  Started as brickvault, the game works in $XDG_DATA_HOME/brickvault
  (~/.local/share/brickvault by default), which it makes on the first start
  and fills with its sounds, music and animation; there it keeps the ten
  best scores (highscore.dat) and the settings (settings.dat).</source>
        <translation>Archivos:
  Si se inicia como brickvault, el juego trabaja en $XDG_DATA_HOME/brickvault
  (por defecto ~/.local/share/brickvault), carpeta que crea al iniciarse por
  primera vez y que llena con sus sonidos, su música y su animación; allí
  guarda las diez mejores puntuaciones (highscore.dat) y las opciones
  (settings.dat).</translation>
    </message>
    <message>
        <source>Online scores:</source>
        <translation>Récords en línea:</translation>
    </message>
    <message>
        <source>  A new high score can go to the online list at %1.
  Sending is on for a new player; F9 turns it off, makes it automatic
  or sends through a proxy.</source>
        <translation>  Un nuevo récord puede ir a la lista en línea de %1.
  El envío está activado para un jugador nuevo; F9 lo desactiva, lo hace
  automático o lo envía a través de un proxy.</translation>
    </message>
    <message>
        <source>  This build names no score server, so sending is off for a new
  player. F9 turns it on and sends through a proxy, for example to a
  brickvault-scores server given as the proxy.</source>
        <translation>  Esta versión no indica ningún servidor de puntuaciones, así que el envío
  está desactivado para un jugador nuevo. F9 lo activa y envía a través de
  un proxy, por ejemplo a un servidor brickvault-scores indicado como proxy.</translation>
    </message>
    <message>
        <source>Score server: %1</source>
        <translation>Servidor de puntuaciones: %1</translation>
    </message>
    <message>
        <source>Score server: none (no online list)</source>
        <translation>Servidor de puntuaciones: ninguno (sin lista en línea)</translation>
    </message>
    <message>
        <source>brickvault: %1 (brickvault --help lists the options)</source>
        <translation>brickvault: %1 (brickvault --help muestra las opciones)</translation>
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
        <translation>Error desconocido</translation>
    </message>
</context>
<context>
    <name>brickvault::FileError</name>
    <message>
        <source>File access denied</source>
        <translation>Acceso al archivo denegado</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disco lleno</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <translation>Error de E/S %1</translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation>Lectura más allá del final del archivo</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>No se puede escribir en %1</translation>
    </message>
</context>
<context>
    <name>brickvault::FirstRunNotice</name>
    <message>
        <source>Brickvault First run</source>
        <translation>Brickvault – Primer inicio</translation>
    </message>
    <message>
        <source>Brickvault has the possibility to submit your highscores to the harbrook Brickvault Highscore list!
So you can view other peoples scores and try to be the best brickvault player on the net!
If you want to use this feature you will have to set up your connection and score submit settings in the online highscore menu!
If you don&apos;t have an internet connection please disable online score submitting in the same menu (it&apos;s enabled by default!).

Note: You will see this message only once!</source>
        <translation>¡Brickvault puede enviar tus récords a la lista de récords en línea de Harbrook!
¡Así podrás ver las puntuaciones de otros jugadores e intentar ser el mejor jugador de Brickvault de la red!
Si quieres usar esta función, ¡configura tu conexión y el envío de puntuaciones en el menú «Récords en línea»!
Si no tienes conexión a Internet, desactiva el envío de puntuaciones en ese mismo menú (¡está activado por defecto!).

Nota: ¡este mensaje solo se mostrará una vez!</translation>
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
        <translation>Brickvault puede enviar tu récord a la lista de récords en línea de Harbrook.
Si quieres enviar la puntuación automáticamente cada vez, desactivar el envío en línea o si no tienes Internet,
puedes cambiarlo en el menú «Récords en línea → Configurar».
Si usas un servidor proxy, ¡también tendrás que indicarlo allí!
¿Quieres enviar ahora tu puntuación a la lista de récords en línea?</translation>
    </message>
    <message>
        <source>Online score submitting</source>
        <translation>Envío de puntuación en línea</translation>
    </message>
</context>
<context>
    <name>brickvault::GameScreen</name>
    <message>
        <source>Level: %1</source>
        <translation>Nivel: %1</translation>
    </message>
    <message>
        <source>Lines: %1</source>
        <translation>Líneas: %1</translation>
    </message>
    <message>
        <source>Points: %1</source>
        <translation>Puntos: %1</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pausa</translation>
    </message>
</context>
<context>
    <name>brickvault::HighScoresWindow</name>
    <message>
        <source>Brickvault (offline) High scores</source>
        <translation>Brickvault – Récords locales</translation>
    </message>
</context>
<context>
    <name>brickvault::Launcher</name>
    <message>
        <source>neither XDG_DATA_HOME nor HOME is set, so there is no folder for the game&apos;s files</source>
        <translation>no está definida ni XDG_DATA_HOME ni HOME, así que no hay carpeta para los archivos del juego</translation>
    </message>
    <message>
        <source>cannot make the game&apos;s folder %1</source>
        <translation>no se puede crear la carpeta del juego %1</translation>
    </message>
    <message>
        <source>cannot write to the game&apos;s folder %1</source>
        <translation>no se puede escribir en la carpeta del juego %1</translation>
    </message>
    <message>
        <source>cannot put %1 into the game&apos;s folder %2</source>
        <translation>no se puede copiar %1 en la carpeta del juego %2</translation>
    </message>
</context>
<context>
    <name>brickvault::MainMenu</name>
    <message>
        <source>Game</source>
        <translation>&amp;Juego</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>Online High scores</source>
        <translation>&amp;Récords en línea</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>&amp;Ayuda</translation>
    </message>
    <message>
        <source>New</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>&amp;Pausa</translation>
    </message>
    <message>
        <source>Reset High scores</source>
        <translation>&amp;Borrar récords</translation>
    </message>
    <message>
        <source>High Offline Scores</source>
        <translation>Récords &amp;locales</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Music on</source>
        <translation>&amp;Música</translation>
    </message>
    <message>
        <source>Sound on</source>
        <translation>&amp;Sonidos</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>&amp;Configurar</translation>
    </message>
    <message>
        <source>View Online High scores</source>
        <translation>&amp;Ver récords en línea</translation>
    </message>
    <message>
        <source>About</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>Resume Game</source>
        <extracomment>The Pause item while a game is paused; it may share Pause&apos;s access key.</extracomment>
        <translation>&amp;Reanudar</translation>
    </message>
</context>
<context>
    <name>brickvault::MainWindow</name>
    <message>
        <source>New game</source>
        <translation>Nueva partida</translation>
    </message>
    <message>
        <source>You are already playing a game, starting a new game will stop the current game!
Are you sure you want to start a new game ?</source>
        <translation>Ya hay una partida en curso: ¡si empiezas una nueva, la partida actual terminará!
¿Seguro que quieres empezar una nueva partida?</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Are you sure you want to reset the highscores ?</source>
        <translation>¿Seguro que quieres borrar los récords?</translation>
    </message>
    <message>
        <source>Brickvault - Paused</source>
        <translation>Brickvault – En pausa</translation>
    </message>
</context>
<context>
    <name>brickvault::NameDialog</name>
    <message>
        <source>Congratulations</source>
        <translation>¡Felicidades!</translation>
    </message>
    <message>
        <source>You have a highscore!</source>
        <translation>¡Nuevo récord!</translation>
    </message>
    <message>
        <source>Points: %1</source>
        <translation>Puntos: %1</translation>
    </message>
    <message>
        <source>Please Enter Your initials below</source>
        <extracomment>The name field takes only A-Z, a-z, 0-9 and blanks.</extracomment>
        <translation>Escribe tus iniciales aquí abajo</translation>
    </message>
    <message>
        <source>Add My Score</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Don&apos;t Add it</source>
        <translation>No guardar</translation>
    </message>
</context>
<context>
    <name>brickvault::OnlineScoresNotice</name>
    <message>
        <source>To view the online highscores you will have to browse to the</source>
        <extracomment>The maker&apos;s name, a link, follows this text after a blank.</extracomment>
        <translation>Para ver los récords en línea, visita la página web de</translation>
    </message>
    <message>
        <source>homepage and select your language. When the main menu is loaded click on the my software button and choose games in the submenu. </source>
        <extracomment>Follows the maker&apos;s name (a link) after a blank. &quot;my software&quot; and &quot;games&quot; name a button and a submenu of the maker&apos;s web site.</extracomment>
        <translation>y elige tu idioma. Cuando se cargue el menú principal, haz clic en el botón «Mi software» y elige «Juegos» en el submenú. </translation>
    </message>
    <message>
        <source>Viewing Online High scores</source>
        <translation>Ver récords en línea</translation>
    </message>
    <message>
        <source>Find the listing for Brickvault and click on the &quot;online high scores&quot; link in the details of the game. Please don&apos;t link directly to the high score page since it may change from time to time !!!</source>
        <translation>Busca la ficha de Brickvault y haz clic en el enlace «récords en línea» de los detalles del juego. ¡No enlaces directamente a la página de récords, porque puede cambiar de vez en cuando!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>brickvault::OnlineSettingsDialog</name>
    <message>
        <source>Online HighScores Settings</source>
        <translation>Opciones de récords en línea</translation>
    </message>
    <message>
        <source>Enable Online High Score Submitting</source>
        <translation>Enviar récords en línea</translation>
    </message>
    <message>
        <source>Enable Automatic Submitting</source>
        <translation>Enviar automáticamente</translation>
    </message>
    <message>
        <source>Use Proxy Server</source>
        <translation>Usar un servidor proxy</translation>
    </message>
    <message>
        <source>Proxy Server:</source>
        <translation>Servidor:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Puerto:</translation>
    </message>
    <message>
        <source>Note: High scores are only submitted online if you got an</source>
        <extracomment>The first line of a two-line note (about 230 to 281 pixels); the next text starts its second line.</extracomment>
        <translation>Nota: solo se envían en línea las puntuaciones que entran</translation>
    </message>
    <message>
        <source>ofline High score !!!!</source>
        <extracomment>The note&apos;s second line: a new entry in the local high scores.</extracomment>
        <translation>en la lista de récords locales.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>brickvault::SubmitWindow</name>
    <message>
        <source>Send error</source>
        <translation>Error de envío</translation>
    </message>
    <message>
        <source>An error occured while trying to submit your score!
Please make sure you are connected to the internet,if you want to submit your scores online!
Or that you have specified the corect proxy server and port for your connection!</source>
        <translation>¡Se ha producido un error al enviar tu puntuación!
Si quieres enviar tus puntuaciones en línea, ¡comprueba que estás conectado a Internet!
¡O que has indicado el servidor proxy y el puerto correctos para tu conexión!</translation>
    </message>
    <message>
        <source>Sending Score</source>
        <translation>Enviando puntuación</translation>
    </message>
    <message>
        <source>Sending Failed</source>
        <translation>Error al enviar</translation>
    </message>
</context>
</TS>
