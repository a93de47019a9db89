<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>brickvault::AboutBox</name>
    <message>
        <source>About Brickvault</source>
        <translation>Brickvault について</translation>
    </message>
    <message>
        <source>Created By:</source>
        <translation>作者：</translation>
    </message>
    <message>
        <source>Home Page:</source>
        <translation>ホームページ：</translation>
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
        <translation>ブロックを移動</translation>
    </message>
    <message>
        <source>turn the block</source>
        <translation>ブロックを回転</translation>
    </message>
    <message>
        <source>push it one row down (one point)</source>
        <translation>ブロックを 1 段下げる（1 点）</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>新しいゲーム</translation>
    </message>
    <message>
        <source>Pause/Resume</source>
        <translation>一時停止/再開</translation>
    </message>
    <message>
        <source>Reset scores</source>
        <translation>ハイスコアをリセット</translation>
    </message>
    <message>
        <source>High scores</source>
        <translation>ハイスコア</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Music on/off</source>
        <translation>音楽 オン/オフ</translation>
    </message>
    <message>
        <source>Sound on/off</source>
        <translation>効果音 オン/オフ</translation>
    </message>
    <message>
        <source>Online settings</source>
        <translation>オンライン設定</translation>
    </message>
    <message>
        <source>Online list</source>
        <translation>オンラインスコア</translation>
    </message>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左キー</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右キー</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>上キー</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>下キー</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>Two keys that do the same, as the help lists them: &quot;Left, Right&quot;.</extracomment>
        <translation>%1/%2</translation>
    </message>
    <message>
        <source>option --show-error needs a text</source>
        <translation>オプション --show-error にはテキストが必要です</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>予期しない引数「%1」</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>オプション「%1」には値が必要です</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>不明なオプション「%1」</translation>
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
        <translation>使い方: brickvault [--help | --version]
Brickvault は落ちものパズルゲームです。4 マスでできたブロックが、幅 12 マス、
高さ 20 マスのフィールドに落ちてきます。横一列をそろえると得点になります。

オプション:
  --help            このテキストを表示して終了
  --version         バージョンを表示して終了
  -platform 名前、-display ディスプレイ、-style 名前 などの Qt 独自の
  オプションも、ほかの Qt プログラムと同じように使えます。</translation>
    </message>
    <message>
        <source>Keys:</source>
        <translation>キー:</translation>
    </message>
    <message>
        <source>Files:
  Started as brickvault, the game works in $XDG_DATA_HOME/brickvault
  (~/.local/share/brickvault by default), which it makes on the first start
  and fills with its sounds, music and animation; there it keeps the ten
  best scores (highscore.dat) and the settings (settings.dat).</source>
        <translation>ファイル:
  brickvault として起動すると、ゲームは $XDG_DATA_HOME/brickvault
  （既定では ~/.local/share/brickvault）で動作します。初回起動時にこの
  フォルダーを作成し、効果音、音楽、アニメーションを置きます。トップ 10 の
  スコア（highscore.dat）と設定（settings.dat）もここに保存されます。</translation>
    </message>
    <message>
        <source>Online scores:</source>
        <translation>オンラインスコア:</translation>
    </message>
    <message>
        <source>  A new high score can go to the online list at %1.
  Sending is on for a new player; F9 turns it off, makes it automatic
  or sends through a proxy.</source>
        <translation>  新しいハイスコアは %1 のオンライン一覧に送信できます。
  新しいプレイヤーでは送信がオンです。F9 で、オフにする、自動送信にする、
  プロキシ経由で送る、のいずれかを設定できます。</translation>
    </message>
    <message>
        <source>  This build names no score server, so sending is off for a new
  player. F9 turns it on and sends through a proxy, for example to a
  brickvault-scores server given as the proxy.</source>
        <translation>  このビルドにはスコアサーバーの指定がないため、新しいプレイヤーでは送信が
  オフです。F9 でオンにしてプロキシ経由で送信できます（例: プロキシとして
  指定した brickvault-scores サーバーへの送信）。</translation>
    </message>
    <message>
        <source>Score server: %1</source>
        <translation>スコアサーバー: %1</translation>
    </message>
    <message>
        <source>Score server: none (no online list)</source>
        <translation>スコアサーバー: なし（オンライン一覧なし）</translation>
    </message>
    <message>
        <source>brickvault: %1 (brickvault --help lists the options)</source>
        <translation>brickvault: %1（オプション一覧: brickvault --help）</translation>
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
        <translation>不明なエラー</translation>
    </message>
</context>
<context>
    <name>brickvault::FileError</name>
    <message>
        <source>File access denied</source>
        <translation>ファイルへのアクセスが拒否されました</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>ディスクがいっぱいです</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <translation>入出力エラー %1</translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation>ファイルの終わりを越えて読み込もうとしました</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>%1 に書き込めません</translation>
    </message>
</context>
<context>
    <name>brickvault::FirstRunNotice</name>
    <message>
        <source>Brickvault First run</source>
        <translation>Brickvault 初回起動</translation>
    </message>
    <message>
        <source>Brickvault has the possibility to submit your highscores to the harbrook Brickvault Highscore list!
So you can view other peoples scores and try to be the best brickvault player on the net!
If you want to use this feature you will have to set up your connection and score submit settings in the online highscore menu!
If you don&apos;t have an internet connection please disable online score submitting in the same menu (it&apos;s enabled by default!).

Note: You will see this message only once!</source>
        <translation>Brickvault では、ハイスコアを Harbrook の Brickvault ハイスコア一覧に送信できます！
ほかのプレイヤーのスコアを見て、ネットで一番の Brickvault プレイヤーを目指しましょう！
この機能を使うには、「オンラインスコア」メニューで接続とスコア送信の設定を行ってください。
インターネットに接続していない場合は、同じメニューでオンライン送信を無効にしてください（初期設定では有効です）。

注意：このメッセージは一度しか表示されません。</translation>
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
        <translation>Brickvault では、ハイスコアを Harbrook のオンラインハイスコア一覧に送信できます。
毎回自動で送信したい場合、オンライン送信を無効にしたい場合、インターネットに接続していない場合は、
「オンラインスコア → 設定」メニューで設定を変更できます。
プロキシサーバーを使っている場合は、そこで指定する必要があります。
今すぐスコアをオンラインハイスコア一覧に送信しますか？</translation>
    </message>
    <message>
        <source>Online score submitting</source>
        <translation>オンラインスコアの送信</translation>
    </message>
</context>
<context>
    <name>brickvault::GameScreen</name>
    <message>
        <source>Level: %1</source>
        <translation>レベル：%1</translation>
    </message>
    <message>
        <source>Lines: %1</source>
        <translation>ライン：%1</translation>
    </message>
    <message>
        <source>Points: %1</source>
        <translation>スコア：%1</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>一時停止中</translation>
    </message>
</context>
<context>
    <name>brickvault::HighScoresWindow</name>
    <message>
        <source>Brickvault (offline) High scores</source>
        <translation>Brickvault ローカルハイスコア</translation>
    </message>
</context>
<context>
    <name>brickvault::Launcher</name>
    <message>
        <source>neither XDG_DATA_HOME nor HOME is set, so there is no folder for the game&apos;s files</source>
        <translation>XDG_DATA_HOME も HOME も設定されていないため、ゲームのファイルを置くフォルダーがありません</translation>
    </message>
    <message>
        <source>cannot make the game&apos;s folder %1</source>
        <translation>ゲームのフォルダー %1 を作成できません</translation>
    </message>
    <message>
        <source>cannot write to the game&apos;s folder %1</source>
        <translation>ゲームのフォルダー %1 に書き込めません</translation>
    </message>
    <message>
        <source>cannot put %1 into the game&apos;s folder %2</source>
        <translation>%1 をゲームのフォルダー %2 に置けません</translation>
    </message>
</context>
<context>
    <name>brickvault::MainMenu</name>
    <message>
        <source>Game</source>
        <translation>ゲーム(&amp;G)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定(&amp;S)</translation>
    </message>
    <message>
        <source>Online High scores</source>
        <translation>オンラインスコア(&amp;O)</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新しいゲーム(&amp;N)</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>一時停止(&amp;P)</translation>
    </message>
    <message>
        <source>Reset High scores</source>
        <translation>ハイスコアをリセット(&amp;R)</translation>
    </message>
    <message>
        <source>High Offline Scores</source>
        <translation>ローカルハイスコア(&amp;H)</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了(&amp;E)</translation>
    </message>
    <message>
        <source>Music on</source>
        <translation>音楽(&amp;M)</translation>
    </message>
    <message>
        <source>Sound on</source>
        <translation>効果音(&amp;S)</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>設定(&amp;S)</translation>
    </message>
    <message>
        <source>View Online High scores</source>
        <translation>オンラインスコアを見る(&amp;V)</translation>
    </message>
    <message>
        <source>About</source>
        <translation>バージョン情報(&amp;A)</translation>
    </message>
    <message>
        <source>Resume Game</source>
        <extracomment>The Pause item while a game is paused; it may share Pause&apos;s access key.</extracomment>
        <translation>再開(&amp;S)</translation>
    </message>
</context>
<context>
    <name>brickvault::MainWindow</name>
    <message>
        <source>New game</source>
        <translation>新しいゲーム</translation>
    </message>
    <message>
        <source>You are already playing a game, starting a new game will stop the current game!
Are you sure you want to start a new game ?</source>
        <translation>ゲームはすでに進行中です。新しいゲームを始めると、現在のゲームは終了します。
本当に新しいゲームを始めますか？</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Are you sure you want to reset the highscores ?</source>
        <translation>ハイスコアを本当にリセットしますか？</translation>
    </message>
    <message>
        <source>Brickvault - Paused</source>
        <translation>Brickvault - 一時停止中</translation>
    </message>
</context>
<context>
    <name>brickvault::NameDialog</name>
    <message>
        <source>Congratulations</source>
        <translation>おめでとうございます</translation>
    </message>
    <message>
        <source>You have a highscore!</source>
        <translation>ハイスコア達成！</translation>
    </message>
    <message>
        <source>Points: %1</source>
        <translation>スコア：%1</translation>
    </message>
    <message>
        <source>Please Enter Your initials below</source>
        <extracomment>The name field takes only A-Z, a-z, 0-9 and blanks.</extracomment>
        <translation>イニシャルを半角英数字で入力</translation>
    </message>
    <message>
        <source>Add My Score</source>
        <translation>登録する</translation>
    </message>
    <message>
        <source>Don&apos;t Add it</source>
        <translation>登録しない</translation>
    </message>
</context>
<context>
    <name>brickvault::OnlineScoresNotice</name>
    <message>
        <source>To view the online highscores you will have to browse to the</source>
        <extracomment>The maker&apos;s name, a link, follows this text after a blank.</extracomment>
        <translation>オンラインスコアを見るには、</translation>
    </message>
    <message>
        <source>homepage and select your language. When the main menu is loaded click on the my software button and choose games in the submenu. </source>
        <extracomment>Follows the maker&apos;s name (a link) after a blank. &quot;my software&quot; and &quot;games&quot; name a button and a submenu of the maker&apos;s web site.</extracomment>
        <translation>のホームページで言語を選び、メインメニューの「マイソフトウェア」ボタンから「ゲーム」を選びます。 </translation>
    </message>
    <message>
        <source>Viewing Online High scores</source>
        <translation>オンラインスコアの見方</translation>
    </message>
    <message>
        <source>Find the listing for Brickvault and click on the &quot;online high scores&quot; link in the details of the game. Please don&apos;t link directly to the high score page since it may change from time to time !!!</source>
        <translation>Brickvault の項目を探し、ゲーム詳細の「オンラインハイスコア」リンクをクリックしてください。ページは変わることがあるので、直接リンクしないでください。</translation>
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
        <translation>オンラインスコアの設定</translation>
    </message>
    <message>
        <source>Enable Online High Score Submitting</source>
        <translation>オンライン送信を有効にする</translation>
    </message>
    <message>
        <source>Enable Automatic Submitting</source>
        <translation>自動で送信する</translation>
    </message>
    <message>
        <source>Use Proxy Server</source>
        <translation>プロキシを使う</translation>
    </message>
    <message>
        <source>Proxy Server:</source>
        <translation>サーバー：</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>ポート：</translation>
    </message>
    <message>
        <source>Note: High scores are only submitted online if you got an</source>
        <extracomment>The first line of a two-line note (about 230 to 281 pixels); the next text starts its second line.</extracomment>
        <translation>注意：ハイスコアがオンライン送信されるのは、</translation>
    </message>
    <message>
        <source>ofline High score !!!!</source>
        <extracomment>The note&apos;s second line: a new entry in the local high scores.</extracomment>
        <translation>ローカルハイスコアに入ったときだけです。</translation>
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
        <translation>送信エラー</translation>
    </message>
    <message>
        <source>An error occured while trying to submit your score!
Please make sure you are connected to the internet,if you want to submit your scores online!
Or that you have specified the corect proxy server and port for your connection!</source>
        <translation>スコアの送信中にエラーが発生しました。
スコアをオンラインで送信するには、インターネットに接続されていることを確認してください。
また、接続に使うプロキシサーバーとポートが正しく指定されているか確認してください。</translation>
    </message>
    <message>
        <source>Sending Score</source>
        <translation>スコア送信中</translation>
    </message>
    <message>
        <source>Sending Failed</source>
        <translation>送信に失敗しました</translation>
    </message>
</context>
</TS>
