<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>brickvault::AboutBox</name>
    <message>
        <source>About Brickvault</source>
        <translation>À propos de Brickvault</translation>
    </message>
    <message>
        <source>Created By:</source>
        <translation>Créé par&#xa0;:</translation>
    </message>
    <message>
        <source>Home Page:</source>
        <translation>Site web&#xa0;:</translation>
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
        <translation>déplacer le bloc</translation>
    </message>
    <message>
        <source>turn the block</source>
        <translation>tourner le bloc</translation>
    </message>
    <message>
        <source>push it one row down (one point)</source>
        <translation>faire descendre le bloc d&apos;une ligne (un point)</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nouvelle partie</translation>
    </message>
    <message>
        <source>Pause/Resume</source>
        <translation>Pause/Reprendre</translation>
    </message>
    <message>
        <source>Reset scores</source>
        <translation>Effacer les scores</translation>
    </message>
    <message>
        <source>High scores</source>
        <translation>Meilleurs scores</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Music on/off</source>
        <translation>Musique marche/arrêt</translation>
    </message>
    <message>
        <source>Sound on/off</source>
        <translation>Sons marche/arrêt</translation>
    </message>
    <message>
        <source>Online settings</source>
        <translation>Paramètres en ligne</translation>
    </message>
    <message>
        <source>Online list</source>
        <translation>Scores en ligne</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>Two keys that do the same, as the help lists them: &quot;Left, Right&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>option --show-error needs a text</source>
        <translation>l&apos;option --show-error attend un texte</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argument inattendu «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>l&apos;option «&#xa0;%1&#xa0;» attend une valeur</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>option inconnue «&#xa0;%1&#xa0;»</translation>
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
        <translation>Utilisation&#xa0;: brickvault [--help | --version]
Brickvault, un jeu de réflexion à blocs qui tombent&#xa0;: des blocs de quatre
cases tombent dans un puits de 12 cases de large et 20 de profondeur&#xa0;;
remplissez des lignes entières pour marquer des points.

Options&#xa0;:
  --help            afficher ce texte et quitter
  --version         afficher la version et quitter
  Les options propres à Qt, comme -platform NOM, -display ÉCRAN ou -style NOM,
  sont acceptées comme dans tout programme Qt.</translation>
    </message>
    <message>
        <source>Keys:</source>
        <translation>Touches&#xa0;:</translation>
    </message>
    <message>
        <source>Files:
  Started as brickvault, the game works in $XDG_DATA_HOME/brickvault
  (~/.local/share/brickvault by default), which it makes on the first start
  and fills with its sounds, music and animation; there it keeps the ten
  best scores (highscore.dat) and the settings (settings.dat).</source>
        <translation>Fichiers&#xa0;:
  Lancé par la commande brickvault, le jeu travaille dans
  $XDG_DATA_HOME/brickvault (par défaut ~/.local/share/brickvault), dossier
  qu&apos;il crée au premier lancement et remplit avec ses sons, sa musique et son
  animation&#xa0;; il y conserve les dix meilleurs scores (highscore.dat) et les
  réglages (settings.dat).</translation>
    </message>
    <message>
        <source>Online scores:</source>
        <translation>Scores en ligne&#xa0;:</translation>
    </message>
    <message>
        <source>  A new high score can go to the online list at %1.
  Sending is on for a new player; F9 turns it off, makes it automatic
  or sends through a proxy.</source>
        <translation>  Un nouveau record peut aller à la liste en ligne de %1.
  L&apos;envoi est activé pour un nouveau joueur&#xa0;; F9 le désactive, le rend
  automatique ou le fait passer par un proxy.</translation>
    </message>
    <message>
        <source>  This build names no score server, so sending is off for a new
  player. F9 turns it on and sends through a proxy, for example to a
  brickvault-scores server given as the proxy.</source>
        <translation>  Cette version n&apos;indique aucun serveur de scores&#xa0;: l&apos;envoi est donc
  désactivé pour un nouveau joueur. F9 l&apos;active et le fait passer par un
  proxy, par exemple un serveur brickvault-scores indiqué comme proxy.</translation>
    </message>
    <message>
        <source>Score server: %1</source>
        <translation>Serveur de scores&#xa0;: %1</translation>
    </message>
    <message>
        <source>Score server: none (no online list)</source>
        <translation>Serveur de scores&#xa0;: aucun (pas de liste en ligne)</translation>
    </message>
    <message>
        <source>brickvault: %1 (brickvault --help lists the options)</source>
        <translation>brickvault&#xa0;: %1 (brickvault --help liste les options)</translation>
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
        <translation>Erreur inconnue</translation>
    </message>
</context>
<context>
    <name>brickvault::FileError</name>
    <message>
        <source>File access denied</source>
        <translation>Accès au fichier refusé</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disque plein</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <translation>Erreur d&apos;E/S %1</translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation>Lecture au-delà de la fin du fichier</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Impossible d&apos;écrire dans %1</translation>
    </message>
</context>
<context>
    <name>brickvault::FirstRunNotice</name>
    <message>
        <source>Brickvault First run</source>
        <translation>Brickvault – Premier lancement</translation>
    </message>
    <message>
        <source>Brickvault has the possibility to submit your highscores to the harbrook Brickvault Highscore list!
So you can view other peoples scores and try to be the best brickvault player on the net!
If you want to use this feature you will have to set up your connection and score submit settings in the online highscore menu!
If you don&apos;t have an internet connection please disable online score submitting in the same menu (it&apos;s enabled by default!).

Note: You will see this message only once!</source>
        <translation>Brickvault peut envoyer vos records à la liste des meilleurs scores Brickvault de Harbrook&#xa0;!
Vous pourrez ainsi voir les scores des autres joueurs et tenter de devenir le meilleur joueur de Brickvault du Net&#xa0;!
Pour utiliser cette fonction, configurez votre connexion et l&apos;envoi des scores dans le menu «&#xa0;Scores en ligne&#xa0;»&#xa0;!
Si vous n&apos;avez pas de connexion Internet, désactivez l&apos;envoi des scores en ligne dans ce même menu (il est activé par défaut&#xa0;!).

Remarque&#xa0;: ce message ne s&apos;affichera qu&apos;une seule fois&#xa0;!</translation>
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
        <translation>Brickvault peut envoyer votre score à la liste des meilleurs scores en ligne de Harbrook.
Si vous voulez envoyer votre score automatiquement à chaque fois, désactiver l&apos;envoi en ligne ou si vous n&apos;avez pas Internet,
vous pouvez régler cela dans le menu «&#xa0;Scores en ligne → Paramètres&#xa0;».
Si vous passez par un serveur proxy, vous devrez aussi l&apos;indiquer dans ce menu&#xa0;!
Voulez-vous envoyer votre score à la liste en ligne maintenant&#xa0;?</translation>
    </message>
    <message>
        <source>Online score submitting</source>
        <translation>Envoi du score en ligne</translation>
    </message>
</context>
<context>
    <name>brickvault::GameScreen</name>
    <message>
        <source>Level: %1</source>
        <translation>Niveau&#xa0;: %1</translation>
    </message>
    <message>
        <source>Lines: %1</source>
        <translation>Lignes&#xa0;: %1</translation>
    </message>
    <message>
        <source>Points: %1</source>
        <translation>Points&#xa0;: %1</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pause</translation>
    </message>
</context>
<context>
    <name>brickvault::HighScoresWindow</name>
    <message>
        <source>Brickvault (offline) High scores</source>
        <translation>Brickvault – Meilleurs scores locaux</translation>
    </message>
</context>
<context>
    <name>brickvault::Launcher</name>
    <message>
        <source>neither XDG_DATA_HOME nor HOME is set, so there is no folder for the game&apos;s files</source>
        <translation>ni XDG_DATA_HOME ni HOME n&apos;est défini&#xa0;: il n&apos;y a pas de dossier pour les fichiers du jeu</translation>
    </message>
    <message>
        <source>cannot make the game&apos;s folder %1</source>
        <translation>impossible de créer le dossier du jeu %1</translation>
    </message>
    <message>
        <source>cannot write to the game&apos;s folder %1</source>
        <translation>impossible d&apos;écrire dans le dossier du jeu %1</translation>
    </message>
    <message>
        <source>cannot put %1 into the game&apos;s folder %2</source>
        <translation>impossible de copier %1 dans le dossier du jeu %2</translation>
    </message>
</context>
<context>
    <name>brickvault::MainMenu</name>
    <message>
        <source>Game</source>
        <translation>&amp;Jeu</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>Online High scores</source>
        <translation>Scores en &amp;ligne</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>New</source>
        <translation>&amp;Nouvelle partie</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>Reset High scores</source>
        <translation>&amp;Effacer les scores</translation>
    </message>
    <message>
        <source>High Offline Scores</source>
        <translation>&amp;Meilleurs scores locaux</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Music on</source>
        <translation>&amp;Musique</translation>
    </message>
    <message>
        <source>Sound on</source>
        <translation>&amp;Sons</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>&amp;Paramètres</translation>
    </message>
    <message>
        <source>View Online High scores</source>
        <translation>&amp;Voir les scores en ligne</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>Resume Game</source>
        <extracomment>The Pause item while a game is paused; it may share Pause&apos;s access key.</extracomment>
        <translation>&amp;Reprendre</translation>
    </message>
</context>
<context>
    <name>brickvault::MainWindow</name>
    <message>
        <source>New game</source>
        <translation>Nouvelle partie</translation>
    </message>
    <message>
        <source>You are already playing a game, starting a new game will stop the current game!
Are you sure you want to start a new game ?</source>
        <translation>Une partie est déjà en cours&#xa0;: en commencer une nouvelle mettra fin à la partie actuelle&#xa0;!
Voulez-vous vraiment commencer une nouvelle partie&#xa0;?</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>Are you sure you want to reset the highscores ?</source>
        <translation>Voulez-vous vraiment effacer les meilleurs scores&#xa0;?</translation>
    </message>
    <message>
        <source>Brickvault - Paused</source>
        <translation>Brickvault – En pause</translation>
    </message>
</context>
<context>
    <name>brickvault::NameDialog</name>
    <message>
        <source>Congratulations</source>
        <translation>Félicitations</translation>
    </message>
    <message>
        <source>You have a highscore!</source>
        <translation>Nouveau record&#xa0;!</translation>
    </message>
    <message>
        <source>Points: %1</source>
        <translation>Points&#xa0;: %1</translation>
    </message>
    <message>
        <source>Please Enter Your initials below</source>
        <extracomment>The name field takes only A-Z, a-z, 0-9 and blanks.</extracomment>
        <translation>Entrez vos initiales ci-dessous</translation>
    </message>
    <message>
        <source>Add My Score</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Don&apos;t Add it</source>
        <translation>Non merci</translation>
    </message>
</context>
<context>
    <name>brickvault::OnlineScoresNotice</name>
    <message>
        <source>To view the online highscores you will have to browse to the</source>
        <extracomment>The maker&apos;s name, a link, follows this text after a blank.</extracomment>
        <translation>Pour voir les scores en ligne, rendez-vous sur le site de</translation>
    </message>
    <message>
        <source>homepage and select your language. When the main menu is loaded click on the my software button and choose games in the submenu. </source>
        <extracomment>Follows the maker&apos;s name (a link) after a blank. &quot;my software&quot; and &quot;games&quot; name a button and a submenu of the maker&apos;s web site.</extracomment>
        <translation>et choisissez votre langue. Dans le menu principal, cliquez sur le bouton «&#xa0;Mes logiciels&#xa0;» puis choisissez «&#xa0;Jeux&#xa0;» dans le sous-menu. </translation>
    </message>
    <message>
        <source>Viewing Online High scores</source>
        <translation>Voir les scores en ligne</translation>
    </message>
    <message>
        <source>Find the listing for Brickvault and click on the &quot;online high scores&quot; link in the details of the game. Please don&apos;t link directly to the high score page since it may change from time to time !!!</source>
        <translation>Trouvez la fiche de Brickvault et cliquez sur le lien «&#xa0;scores en ligne&#xa0;» dans les détails du jeu. Ne faites pas de lien direct vers la page des scores&#xa0;: elle peut changer de temps en temps&#xa0;!</translation>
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
        <translation>Paramètres des scores en ligne</translation>
    </message>
    <message>
        <source>Enable Online High Score Submitting</source>
        <translation>Activer l&apos;envoi des scores en ligne</translation>
    </message>
    <message>
        <source>Enable Automatic Submitting</source>
        <translation>Activer l&apos;envoi automatique</translation>
    </message>
    <message>
        <source>Use Proxy Server</source>
        <translation>Passer par un proxy</translation>
    </message>
    <message>
        <source>Proxy Server:</source>
        <translation>Serveur&#xa0;:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port&#xa0;:</translation>
    </message>
    <message>
        <source>Note: High scores are only submitted online if you got an</source>
        <extracomment>The first line of a two-line note (about 230 to 281 pixels); the next text starts its second line.</extracomment>
        <translation>Remarque&#xa0;: un score n&apos;est envoyé en ligne que s&apos;il entre</translation>
    </message>
    <message>
        <source>ofline High score !!!!</source>
        <extracomment>The note&apos;s second line: a new entry in the local high scores.</extracomment>
        <translation>dans les meilleurs scores locaux&#xa0;!</translation>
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
        <translation>Erreur d&apos;envoi</translation>
    </message>
    <message>
        <source>An error occured while trying to submit your score!
Please make sure you are connected to the internet,if you want to submit your scores online!
Or that you have specified the corect proxy server and port for your connection!</source>
        <translation>Une erreur s&apos;est produite lors de l&apos;envoi de votre score&#xa0;!
Si vous voulez envoyer vos scores en ligne, vérifiez que vous êtes bien connecté à Internet&#xa0;!
Ou que vous avez indiqué le bon serveur proxy et le bon port pour votre connexion&#xa0;!</translation>
    </message>
    <message>
        <source>Sending Score</source>
        <translation>Envoi du score</translation>
    </message>
    <message>
        <source>Sending Failed</source>
        <translation>Échec de l&apos;envoi</translation>
    </message>
</context>
</TS>
