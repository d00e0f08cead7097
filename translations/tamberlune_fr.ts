<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>TimesDistributionDialog</name>
    <message>
        <source>Foreground</source>
        <translation>Premier plan</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Arrière-plan</translation>
    </message>
    <message>
        <source>No times pasted yet.</source>
        <translation>Aucun temps collé pour l’instant.</translation>
    </message>
    <message>
        <source>Solve time distribution chart</source>
        <translation>Graphique de la distribution des temps de résolution</translation>
    </message>
    <message>
        <source>Choose the main chart color</source>
        <translation>Choisir la couleur principale du graphique</translation>
    </message>
    <message>
        <source>Choose the secondary chart color</source>
        <translation>Choisir la couleur secondaire du graphique</translation>
    </message>
    <message>
        <source>Tamberlune</source>
        <translation>Tamberlune</translation>
    </message>
    <message>
        <source>Chart Title</source>
        <translation>Titre du graphique</translation>
    </message>
    <message>
        <source>Detail</source>
        <extracomment>The slider&apos;s label: how finely the curve follows the single times, from a smooth hill to a spike per solve. A level, not a &quot;Details&quot; button.</extracomment>
        <translation>Détail</translation>
    </message>
    <message>
        <source>Trim</source>
        <extracomment>The slider&apos;s label: cuts the slowest times (outliers) off the chart. A verb or noun for cutting off, the same word as in the slider&apos;s tool tip.</extracomment>
        <translation>Rognage</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Trim slow results:&lt;/span&gt;&lt;/p&gt;&lt;p&gt;Remove outliers on the slow end of the distribution&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Rogner les résultats lents&#x202f;:&lt;/span&gt;&lt;/p&gt;&lt;p&gt;Retire les valeurs aberrantes du côté lent de la distribution&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Computes typical statistics on the distributions. The MoXAO5 splits the data sequentially and computes strict AO5 values, and then averages them together.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Calcule les statistiques usuelles des distributions. Le MoXAO5 découpe les données dans l’ordre, calcule des valeurs AO5 strictes, puis en fait la moyenne.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Show Stats</source>
        <translation>Afficher les stats</translation>
    </message>
    <message>
        <source>Paste data</source>
        <translation>Coller les données</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Change color of the foreground distribution&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Changer la couleur de la distribution au premier plan&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Quartiles</source>
        <translation>Quartiles</translation>
    </message>
    <message>
        <source>Paste 2nd Data</source>
        <extracomment>Pastes the second data set: a set of solve times drawn behind the first for comparison. Write &quot;2nd&quot; the way every other text of the language does.</extracomment>
        <translation>Coller le 2e jeu</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Change color of the background distribution&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Changer la couleur de la distribution en arrière-plan&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Copy current screenshot to clipboard. Then paste it in your favorite software, discord, or other digital content processor that accepts images. Note: data is raster and depends on the resolution of the current screen and window size.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Copie l’image actuelle dans le presse-papiers. Collez-la ensuite dans votre logiciel préféré, dans Discord ou dans toute autre application qui accepte les images. Remarque&#x202f;: l’image est matricielle et dépend de la résolution de l’écran actuel et de la taille de la fenêtre.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>To Clipboard</source>
        <translation>Copier l’image</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Save current image to disk. Note that size is dependent on screen resolution and window size.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Enregistre l’image actuelle sur le disque. Sa taille dépend de la résolution de l’écran et de la taille de la fenêtre.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Meilleur</translation>
    </message>
    <message>
        <source>Worst</source>
        <translation>Pire</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>Médiane</translation>
    </message>
    <message>
        <source>MoXAo5</source>
        <translation>MoXAo5</translation>
    </message>
    <message>
        <source>Save chart to disk</source>
        <translation>Enregistrer le graphique sur le disque</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 existe déjà.
Voulez-vous le remplacer&#x202f;?</translation>
    </message>
    <message>
        <source>The chart could not be saved to %1:
%2</source>
        <translation>Impossible d’enregistrer le graphique dans %1&#x202f;:
%2</translation>
    </message>
    <message>
        <source>Draw the chart into FILE (.png, .svg or .pdf) and exit.</source>
        <translation>Dessine le graphique dans FILE (.png, .svg ou .pdf) et quitte.</translation>
    </message>
    <message>
        <source>Print the statistics panel&apos;s rows to standard output and exit.</source>
        <translation>Affiche les lignes du panneau des statistiques sur la sortie standard et quitte.</translation>
    </message>
    <message>
        <source>The chart&apos;s title (none unless given).</source>
        <translation>Le titre du graphique (aucun s’il n’est pas indiqué).</translation>
    </message>
    <message>
        <source>Leave the statistics panel out of the chart.</source>
        <translation>Retire le panneau des statistiques du graphique.</translation>
    </message>
    <message>
        <source>The session to read from the first file, by name or number.</source>
        <extracomment>A session as cubing timers name it: one named list of solves in the timer&apos;s file, such as one per puzzle. &quot;session&quot; in the option name stays English.</extracomment>
        <translation>La session à lire dans le premier fichier, par nom ou par numéro.</translation>
    </message>
    <message>
        <source>The session to read from the second file.</source>
        <translation>La session à lire dans le second fichier.</translation>
    </message>
    <message>
        <source>Charts the distribution of solve times. Without --output, --print-stats or --json the window opens, with the files loaded.</source>
        <translation>Représente sous forme de graphique la distribution des temps de résolution. Sans --output, --print-stats ni --json, la fenêtre s’ouvre avec les fichiers chargés.</translation>
    </message>
    <message>
        <source>Solve times: a file, or - for standard input.</source>
        <translation>Temps de résolution&#x202f;: un fichier, ou - pour l’entrée standard.</translation>
    </message>
    <message>
        <source>The second data set, drawn behind the first.</source>
        <translation>Le second jeu de données, dessiné derrière le premier.</translation>
    </message>
    <message>
        <source>--%1: &quot;%2&quot; is not %3</source>
        <translation>--%1&#x202f;: «&#x202f;%2&#x202f;» n’est pas %3</translation>
    </message>
    <message>
        <source>standard input (-) can be read only once</source>
        <translation>l’entrée standard (-) ne peut être lue qu’une fois</translation>
    </message>
    <message>
        <source>a data file name is empty</source>
        <translation>le nom d’un fichier de données est vide</translation>
    </message>
    <message>
        <source>--session needs a data file</source>
        <translation>--session nécessite un fichier de données</translation>
    </message>
    <message>
        <source>--second-session needs a second data file</source>
        <translation>--second-session nécessite un second fichier de données</translation>
    </message>
    <message>
        <source>--%1 needs --output or --print-stats</source>
        <translation>--%1 nécessite --output ou --print-stats</translation>
    </message>
    <message>
        <source>no data file given (a file, or - for standard input)</source>
        <translation>aucun fichier de données indiqué (un fichier, ou - pour l’entrée standard)</translation>
    </message>
    <message>
        <source>--output: the file name is empty</source>
        <translation>--output&#x202f;: le nom du fichier est vide</translation>
    </message>
    <message>
        <source>--output: &quot;%1&quot; does not end in .png, .svg or .pdf</source>
        <translation>--output&#x202f;: «&#x202f;%1&#x202f;» ne se termine pas par .png, .svg ou .pdf</translation>
    </message>
    <message>
        <source>a whole number from 0 to 999</source>
        <translation>un nombre entier de 0 à 999</translation>
    </message>
    <message>
        <source>main, second, both or none</source>
        <translation>main, second, both ou none</translation>
    </message>
    <message>
        <source>a colour written #RRGGBB</source>
        <translation>une couleur de la forme #RRGGBB</translation>
    </message>
    <message>
        <source>a number above 0 and at most 16</source>
        <translation>un nombre supérieur à 0 et au plus égal à 16</translation>
    </message>
    <message>
        <source>a size written WIDTHxHEIGHT, such as 800x400</source>
        <translation>une taille de la forme LARGEURxHAUTEUR, par exemple 800x400</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>entrée standard</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A file&apos;s name and what is wrong with it. French writes a narrow no-break space before the colon, Japanese and Chinese a full-width one.
----------
A line of Session Details: a figure&apos;s name and its value.
----------
A row of the statistics panel: a figure&apos;s name and its value. French writes a narrow no-break space before the colon, Japanese and Chinese a full-width one.</extracomment>
        <translation>%1&#x202f;: %2</translation>
    </message>
    <message>
        <source>%1: holds no solve times</source>
        <translation>%1&#x202f;: ne contient aucun temps de résolution</translation>
    </message>
    <message>
        <source>25%</source>
        <translation>25&#x202f;%</translation>
    </message>
    <message>
        <source>50%</source>
        <translation>50&#x202f;%</translation>
    </message>
    <message>
        <source>75%</source>
        <translation>75&#x202f;%</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Image PNG (*.png)</translation>
    </message>
    <message>
        <source>SVG image (*.svg)</source>
        <translation>Image SVG (*.svg)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>Document PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation>Impossible d’écrire le fichier.</translation>
    </message>
    <message>
        <source>The chart has no area to draw.</source>
        <translation>Le graphique n’a aucune surface où se dessiner.</translation>
    </message>
    <message>
        <source>The chart could not be drawn.</source>
        <translation>Impossible de dessiner le graphique.</translation>
    </message>
    <message>
        <source>Copy Image</source>
        <translation>Copier l’image</translation>
    </message>
    <message>
        <source>Copy Image at 2×</source>
        <translation>Copier l’image en 2×</translation>
    </message>
    <message>
        <source>Save As…</source>
        <translation>Enregistrer sous…</translation>
    </message>
    <message>
        <source>Save at 2×…</source>
        <translation>Enregistrer en 2×…</translation>
    </message>
    <message>
        <source>CubeTime JSON</source>
        <translation>CubeTime JSON</translation>
    </message>
    <message>
        <source>csTimer backup</source>
        <translation>Sauvegarde csTimer</translation>
    </message>
    <message>
        <source>CubeDesk data export</source>
        <translation>Export de données CubeDesk</translation>
    </message>
    <message>
        <source>This is a database file (DCTimer), not a file of solve times this program reads.</source>
        <translation>C’est un fichier de base de données (DCTimer), pas un fichier de temps de résolution que ce programme sait lire.</translation>
    </message>
    <message>
        <source>This is a binary file, not a text of solve times.</source>
        <translation>C’est un fichier binaire, pas un texte de temps de résolution.</translation>
    </message>
    <message>
        <source>The file cannot be read: %1.</source>
        <translation>Impossible de lire le fichier&#x202f;: %1.</translation>
    </message>
    <message>
        <source>Standard input cannot be read.</source>
        <translation>Impossible de lire l’entrée standard.</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>Le fichier n’existe pas.</translation>
    </message>
    <message>
        <source>This is a folder, not a file.</source>
        <translation>C’est un dossier, pas un fichier.</translation>
    </message>
    <message>
        <source>The file is larger than 1 GiB.</source>
        <translation>Le fichier fait plus de 1 Gio.</translation>
    </message>
    <message>
        <source>The file holds no set of solves.</source>
        <extracomment>A set of solves is one list of times in a timer&apos;s file (a session, an event); use the same word as for the chart&apos;s two data sets.</extracomment>
        <translation>Le fichier ne contient aucun jeu de résolutions.</translation>
    </message>
    <message>
        <source>No set is called &quot;%1&quot;; the file holds:</source>
        <translation>Aucun jeu ne s’appelle «&#x202f;%1&#x202f;»&#x202f;; le fichier contient&#x202f;:</translation>
    </message>
    <message>
        <source>1 solve</source>
        <translation>1 résolution</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>The caption of a chart of the solves between two dates.
----------
A part of a comparison by month: the first and last day it holds solves of.
----------
The days of a set&apos;s first and last solve.</extracomment>
        <translation>du %1 au %2</translation>
    </message>
    <message>
        <source>Block Keeper JSON</source>
        <translation>Block Keeper JSON</translation>
    </message>
    <message>
        <source>GAN CubeStation JSON</source>
        <translation>GAN CubeStation JSON</translation>
    </message>
    <message>
        <source>JSON</source>
        <translation>JSON</translation>
    </message>
    <message>
        <source>csTimer CSV</source>
        <translation>csTimer CSV</translation>
    </message>
    <message>
        <source>CubeTime CSV</source>
        <translation>CubeTime CSV</translation>
    </message>
    <message>
        <source>Cubic Timer backup</source>
        <translation>Sauvegarde Cubic Timer</translation>
    </message>
    <message>
        <source>Twisty Timer backup</source>
        <translation>Sauvegarde Twisty Timer</translation>
    </message>
    <message>
        <source>Block Keeper CSV</source>
        <translation>Block Keeper CSV</translation>
    </message>
    <message>
        <source>CubeDesk CSV</source>
        <translation>CubeDesk CSV</translation>
    </message>
    <message>
        <source>Cube Timer CSV</source>
        <translation>Cube Timer CSV</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tableau</translation>
    </message>
    <message>
        <source>csTimer statistics</source>
        <translation>Statistiques csTimer</translation>
    </message>
    <message>
        <source>CubeTime text</source>
        <translation>Texte CubeTime</translation>
    </message>
    <message>
        <source>CubeDesk text</source>
        <translation>Texte CubeDesk</translation>
    </message>
    <message>
        <source>Cubic Timer export</source>
        <translation>Export Cubic Timer</translation>
    </message>
    <message>
        <source>Twisty Timer export</source>
        <translation>Export Twisty Timer</translation>
    </message>
    <message>
        <source>DCTimer export</source>
        <translation>Export DCTimer</translation>
    </message>
    <message>
        <source>Plain list</source>
        <translation>Liste simple</translation>
    </message>
    <message>
        <source>Target %1.</source>
        <translation>Objectif %1.</translation>
    </message>
    <message>
        <source>%1: %2 at or below it.</source>
        <extracomment>Read by screen readers after &quot;Target %1.&quot;. %1 is &quot;Foreground&quot; or &quot;Background&quot;, %2 the share of its solves at or below the target time, as &quot;42.9 % (3 of 7)&quot;; &quot;it&quot; is the target time.</extracomment>
        <translation>%1&#x202f;: %2 en ce temps ou moins.</translation>
    </message>
    <message>
        <source>A goal time in seconds, drawn as a line with each set&apos;s share at or below it; --print-stats prints the shares too.</source>
        <translation>Un temps objectif en secondes, tracé comme une ligne avec la part de chaque jeu en ce temps ou moins&#x202f;; --print-stats affiche aussi les parts.</translation>
    </message>
    <message>
        <source>a number of seconds above 0</source>
        <translation>un nombre de secondes supérieur à 0</translation>
    </message>
    <message>
        <source>≤ %1: %2</source>
        <translation>≤ %1&#x202f;: %2</translation>
    </message>
    <message>
        <source>Set Target Time</source>
        <translation>Définir le temps objectif</translation>
    </message>
    <message>
        <source>Target time in seconds:</source>
        <translation>Temps objectif en secondes&#x202f;:</translation>
    </message>
    <message>
        <source>Set Target Time…</source>
        <extracomment>&quot;Set&quot; is the verb: asks for a goal time and draws it as a line on the chart.</extracomment>
        <translation>Définir le temps objectif…</translation>
    </message>
    <message>
        <source>Remove Target Line</source>
        <translation>Retirer la ligne d’objectif</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>≤ %1</source>
        <translation>≤ %1</translation>
    </message>
    <message>
        <source>Target %1</source>
        <translation>Objectif %1</translation>
    </message>
    <message>
        <source>Choose a set of solves</source>
        <translation>Choisir un jeu de résolutions</translation>
    </message>
    <message>
        <source>Timer files (*.txt *.csv *.tsv *.json);;All files (*)</source>
        <translation>Fichiers de chronomètre (*.txt *.csv *.tsv *.json);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>No solve times found: the set is now empty.</source>
        <translation>Aucun temps de résolution trouvé&#x202f;: le jeu est maintenant vide.</translation>
    </message>
    <message numerus="yes">
        <source>DNF left out: %n</source>
        <translation>
            <numerusform>DNF écartés&#x202f;: %n</numerusform>
            <numerusform>DNF écartés&#x202f;: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Entries skipped: %n</source>
        <translation>
            <numerusform>Entrées ignorées&#x202f;: %n</numerusform>
            <numerusform>Entrées ignorées&#x202f;: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>The clipboard holds no text or file.</source>
        <translation>Le presse-papiers ne contient ni texte ni fichier.</translation>
    </message>
    <message>
        <source>Open data</source>
        <translation>Ouvrir des données</translation>
    </message>
    <message>
        <source>Open 2nd data</source>
        <translation>Ouvrir le 2e jeu</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read.</source>
        <translation>Impossible de lire «&#x202f;%1&#x202f;».</translation>
    </message>
    <message>
        <source>The text cannot be read.</source>
        <translation>Impossible de lire le texte.</translation>
    </message>
    <message>
        <source>Nothing loaded</source>
        <translation>Rien n’a été chargé</translation>
    </message>
    <message>
        <source>%1
%2
Both data sets are as they were.</source>
        <translation>%1
%2
Les deux jeux restent tels qu’ils étaient.</translation>
    </message>
    <message numerus="yes">
        <source>Solves read: %n</source>
        <translation>
            <numerusform>Résolutions lues&#x202f;: %n</numerusform>
            <numerusform>Résolutions lues&#x202f;: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>The title is shortened to fit the chart.</source>
        <translation>Le titre est raccourci pour tenir dans le graphique.</translation>
    </message>
    <message>
        <source>The target&apos;s label shows the shares without counts.</source>
        <translation>L’étiquette de l’objectif montre les parts sans les nombres.</translation>
    </message>
    <message>
        <source>The target&apos;s label is left out.</source>
        <translation>L’étiquette de l’objectif est omise.</translation>
    </message>
    <message>
        <source>The statistics panel is left out.</source>
        <translation>Le panneau des statistiques est omis.</translation>
    </message>
    <message>
        <source>The foreground&apos;s quartile labels are left out.</source>
        <translation>Les étiquettes des quartiles du premier plan sont omises.</translation>
    </message>
    <message>
        <source>The background&apos;s quartile labels are left out.</source>
        <translation>Les étiquettes des quartiles de l’arrière-plan sont omises.</translation>
    </message>
    <message>
        <source>Too small for everything:</source>
        <extracomment>Read by screen readers before the list of what the chart left out.</extracomment>
        <translation>Trop petit pour tout&#x202f;:</translation>
    </message>
    <message>
        <source>Paste times, drop a timer&apos;s file here, or press Ctrl+O</source>
        <translation>Collez des temps, déposez ici le fichier d’un chronomètre ou appuyez sur Ctrl+O</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1&#x202f;%</translation>
    </message>
    <message>
        <source>Times read as milliseconds</source>
        <translation>Temps lus en millisecondes</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Clock</translation>
    </message>
    <message>
        <source>Megaminx</source>
        <translation>Megaminx</translation>
    </message>
    <message>
        <source>Pyraminx</source>
        <translation>Pyraminx</translation>
    </message>
    <message>
        <source>Skewb</source>
        <translation>Skewb</translation>
    </message>
    <message>
        <source>Square-1</source>
        <translation>Square-1</translation>
    </message>
    <message>
        <source>FTO</source>
        <translation>FTO</translation>
    </message>
    <message>
        <source>Big FTO</source>
        <translation>Big FTO</translation>
    </message>
    <message>
        <source>Mirror Blocks</source>
        <translation>Mirror Blocks</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Autre</translation>
    </message>
    <message>
        <source>%1 One-Handed</source>
        <translation>%1 à une main</translation>
    </message>
    <message>
        <source>%1 Blindfolded</source>
        <translation>%1 à l’aveugle</translation>
    </message>
    <message>
        <source>%1 Fewest Moves</source>
        <translation>%1 en moins de coups</translation>
    </message>
    <message>
        <source>%1 Multi-Blind</source>
        <translation>%1 multi-aveugle</translation>
    </message>
    <message>
        <source>This is an OpenDocument spreadsheet: save it as CSV and open that.</source>
        <translation>C’est un tableur OpenDocument&#x202f;: enregistrez-le en CSV et ouvrez ce fichier.</translation>
    </message>
    <message>
        <source>This is an Excel workbook: save it as CSV and open that.</source>
        <translation>C’est un classeur Excel&#x202f;: enregistrez-le en CSV et ouvrez ce fichier.</translation>
    </message>
    <message>
        <source>This is a Numbers spreadsheet: export it as CSV and open that.</source>
        <translation>C’est un tableur Numbers&#x202f;: exportez-le en CSV et ouvrez ce fichier.</translation>
    </message>
    <message>
        <source>Several sets are called &quot;%1&quot;; choose one by its number:</source>
        <translation>Plusieurs jeux s’appellent «&#x202f;%1&#x202f;»&#x202f;; choisissez-en un par son numéro&#x202f;:</translation>
    </message>
    <message>
        <source>This file is a %1 with no solves.</source>
        <translation>Ce fichier (%1) ne contient aucune résolution.</translation>
    </message>
    <message>
        <source>a comma or a closing bracket is missing</source>
        <translation>il manque une virgule ou un crochet fermant</translation>
    </message>
    <message>
        <source>a comma or colon is missing</source>
        <translation>il manque une virgule ou un deux-points</translation>
    </message>
    <message>
        <source>a text in quotes is not closed or not valid</source>
        <translation>un texte entre guillemets n’est pas fermé ou pas valide</translation>
    </message>
    <message>
        <source>more follows after the end of the JSON</source>
        <translation>du contenu suit la fin du JSON</translation>
    </message>
    <message>
        <source>it is nested too deeply or too large</source>
        <translation>il est trop imbriqué ou trop grand</translation>
    </message>
    <message>
        <source>a value is not valid</source>
        <translation>une valeur n’est pas valide</translation>
    </message>
    <message>
        <source>The JSON is broken.</source>
        <translation>Le JSON n’est pas valide.</translation>
    </message>
    <message>
        <source>The JSON is broken at line %1, column %2: %3.</source>
        <translation>Le JSON n’est pas valide à la ligne %1, colonne %2&#x202f;: %3.</translation>
    </message>
    <message>
        <source>Cubeast CSV</source>
        <translation>CSV Cubeast</translation>
    </message>
    <message>
        <source>standard output cannot be written: %1</source>
        <translation>impossible d’écrire sur la sortie standard&#x202f;: %1</translation>
    </message>
    <message>
        <source>the write failed</source>
        <translation>l’écriture a échoué</translation>
    </message>
    <message>
        <source>--size and --scale: the image would be %1x%2 pixels, less than 1 pixel a side</source>
        <translation>--size et --scale&#x202f;: l’image ferait %1x%2 pixels, moins de 1 pixel de côté</translation>
    </message>
    <message>
        <source>unknown option: --%1</source>
        <translation>option inconnue&#x202f;: --%1</translation>
    </message>
    <message>
        <source>--target: &quot;%1&quot; rounds to 0.00 s; the target is kept to the hundredth and has to be at least 0.01</source>
        <translation>--target&#x202f;: «&#x202f;%1&#x202f;» s’arrondit à 0.00 s&#x202f;; l’objectif est gardé au centième et doit valoir au moins 0.01</translation>
    </message>
    <message>
        <source>--size: &quot;%1&quot; is too large: at most %2 pixels a side</source>
        <translation>--size&#x202f;: «&#x202f;%1&#x202f;» est trop grand&#x202f;: au plus %2 pixels de côté</translation>
    </message>
    <message>
        <source>%1: standard input is closed</source>
        <translation>%1&#x202f;: l’entrée standard est fermée</translation>
    </message>
    <message numerus="yes">
        <source>The file holds %Ln sets of solves. Type to find one by its name, event or number.</source>
        <translation>
            <numerusform>Le fichier contient %Ln jeu de résolutions. Tapez pour en trouver un par son nom, son épreuve ou son numéro.</numerusform>
            <numerusform>Le fichier contient %Ln jeux de résolutions. Tapez pour en trouver un par son nom, son épreuve ou son numéro.</numerusform>
        </translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtre</translation>
    </message>
    <message>
        <source>Filter the sets</source>
        <translation>Filtrer les jeux</translation>
    </message>
    <message>
        <source>Sets of solves</source>
        <translation>Jeux de résolutions</translation>
    </message>
    <message>
        <source>Reading %1…</source>
        <translation>Lecture de %1…</translation>
    </message>
    <message>
        <source>Waiting for the data of %1…</source>
        <translation>En attente des données de %1…</translation>
    </message>
    <message>
        <source>The name leads into a loop of symbolic links; nothing was written.</source>
        <translation>Le nom mène à une boucle de liens symboliques&#x202f;; rien n’a été écrit.</translation>
    </message>
    <message>
        <source>This is a folder, not a file; nothing was written.</source>
        <translation>Ceci est un dossier, pas un fichier&#x202f;; rien n’a été écrit.</translation>
    </message>
    <message>
        <source>This is a device, a pipe or a socket, not a regular file; nothing was written.</source>
        <translation>Ceci est un périphérique, un tube ou une socket, pas un fichier ordinaire&#x202f;; rien n’a été écrit.</translation>
    </message>
    <message>
        <source>The name leads into a loop of symbolic links.</source>
        <translation>Le nom mène à une boucle de liens symboliques.</translation>
    </message>
    <message>
        <source>A folder on the way to the file may not be searched (no permission).</source>
        <translation>Un dossier sur le chemin du fichier ne peut pas être parcouru (pas d’autorisation).</translation>
    </message>
    <message>
        <source>A part of the path is a file, not a folder.</source>
        <translation>Une partie du chemin est un fichier, pas un dossier.</translation>
    </message>
    <message numerus="yes">
        <source>Of them, times of 0 or less: %n</source>
        <translation>
            <numerusform>Dont des temps de 0 ou moins&#x202f;: %n</numerusform>
            <numerusform>Dont des temps de 0 ou moins&#x202f;: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 ou %2</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Le fichier est vide.</translation>
    </message>
    <message>
        <source>The file holds no solve times.</source>
        <translation>Le fichier ne contient aucun temps de résolution.</translation>
    </message>
    <message>
        <source>This is binary data, not a text of solve times.</source>
        <translation>Ce sont des données binaires, pas un texte de temps de résolution.</translation>
    </message>
    <message>
        <source>This JSON is not a timer file this program reads (%1).</source>
        <translation>Ce JSON n’est pas un fichier de chronomètre que ce programme sait lire (%1).</translation>
    </message>
    <message>
        <source>%1: 1 solve time, median %2 s.</source>
        <extracomment>Read by screen readers. %1 is &quot;Foreground&quot; or &quot;Background&quot; (the data set), %2 the median of its one solve time in seconds.</extracomment>
        <translation>%1&#x202f;: 1 temps de résolution, médiane %2 s.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n solve times, median %2 s.</source>
        <translation>
            <numerusform>%1&#x202f;: %n temps de résolution, médiane %2 s.</numerusform>
            <numerusform>%1&#x202f;: %n temps de résolution, médiane %2 s.</numerusform>
        </translation>
    </message>
    <message>
        <source>--size and --scale: %1x%2 pixels is more than an image can hold here (at most %3 a side, %L4 pixels in all)</source>
        <translation>--size et --scale&#x202f;: %1x%2 pixels, c’est plus qu’une image ne peut contenir ici (au plus %3 par côté, %L4 pixels au total)</translation>
    </message>
    <message>
        <source>The text holds no set of solves.</source>
        <translation>Le texte ne contient aucun jeu de résolutions.</translation>
    </message>
    <message>
        <source>The folder of the settings file cannot be created.</source>
        <translation>Impossible de créer le dossier du fichier de réglages.</translation>
    </message>
    <message>
        <source>The settings file&apos;s lock file is in use or cannot be removed.</source>
        <translation>Le fichier de verrou du fichier de réglages est utilisé ou ne peut pas être supprimé.</translation>
    </message>
    <message>
        <source>The settings file&apos;s lock file cannot be created.</source>
        <translation>Impossible de créer le fichier de verrou du fichier de réglages.</translation>
    </message>
    <message>
        <source>The settings file cannot be written.</source>
        <translation>Impossible d’écrire le fichier de réglages.</translation>
    </message>
    <message>
        <source>Tamberlune: the chart title could not be stored in %1. %2</source>
        <translation>Tamberlune&#x202f;: impossible d’enregistrer le titre du graphique dans %1. %2</translation>
    </message>
    <message>
        <source>Tamberlune: the target time could not be stored in %1. %2</source>
        <translation>Tamberlune&#x202f;: impossible d’enregistrer le temps objectif dans %1. %2</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The title drawn above the chart.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Le titre affiché au-dessus du graphique.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Level of detail:&lt;/span&gt;&lt;/p&gt;&lt;p&gt;A multiplier on the variance of the current samples, from which the Gaussian kernel of the density estimate is computed. In practice it narrows or widens the &amp;quot;width&amp;quot; of each data point, so the curve comes out sharper or smoother. &lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;At one extreme every single time makes a spike of its own; at the other the curve is a formless blob. A value in between is the best way to &amp;quot;scout for structure&amp;quot; in the data. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Niveau de détail&#x202f;:&lt;/span&gt;&lt;/p&gt;&lt;p&gt;Un multiplicateur de la variance des échantillons actuels, à partir duquel est calculé le noyau gaussien de l’estimation de densité. En pratique, il rétrécit ou élargit la «&#x202f;largeur&#x202f;» de chaque point de données, si bien que la courbe est plus nette ou plus lisse. &lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;À un extrême, chaque temps forme son propre pic&#x202f;; à l’autre, la courbe n’est qu’une masse informe. Une valeur intermédiaire est le meilleur moyen de «&#x202f;chercher une structure&#x202f;» dans les données. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Draws the 25%, 50% and 75% cumulative lines (the value is the share of the area under the curve, which adds up to 100%). At a high level of detail (very jagged lines and spikes) these lines are unreliable.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Trace les lignes cumulées à 25&#x202f;%, 50&#x202f;% et 75&#x202f;% (la valeur est la part de l’aire sous la courbe, qui totalise 100&#x202f;%). Avec un niveau de détail élevé (lignes très irrégulières et pics), ces lignes sont peu fiables.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message numerus="yes">
        <source>%n solves</source>
        <translation>
            <numerusform>%n résolution</numerusform>
            <numerusform>%n résolutions</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The statistics panel shows %1 of its %n rows.</source>
        <extracomment>Read by screen readers. %n is how many rows the panel has, %1 how many of them fit.</extracomment>
        <translation>
            <numerusform>Le panneau des statistiques montre %1 de sa %n ligne.</numerusform>
            <numerusform>Le panneau des statistiques montre %1 de ses %n lignes.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n data files given; at most two can be charted.</source>
        <translation>
            <numerusform>%n fichier de données indiqué&#x202f;; deux au plus peuvent être tracés.</numerusform>
            <numerusform>%n fichiers de données indiqués&#x202f;; deux au plus peuvent être tracés.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <extracomment>Closes a list of sets cut short: %n more are not listed.</extracomment>
        <translation>
            <numerusform>et %n autre</numerusform>
            <numerusform>et %n autres</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The file holds %n sets of solves; choose one:</source>
        <translation>
            <numerusform>Le fichier contient %n jeu de résolutions&#x202f;; choisissez-en un&#x202f;:</numerusform>
            <numerusform>Le fichier contient %n jeux de résolutions&#x202f;; choisissez-en un&#x202f;:</numerusform>
        </translation>
    </message>
    <message>
        <source>What the second data set shows, when not what --show says.</source>
        <translation>Ce que montre le second jeu de données, s’il diffère de --show.</translation>
    </message>
    <message>
        <source>One phase of each solve instead of its total: total, its number, or its name (such as Cross or F2L).</source>
        <translation>Une phase de chaque résolution au lieu de son total&#x202f;: total, son numéro ou son nom (comme Cross ou F2L).</translation>
    </message>
    <message>
        <source>Only the last N solves of each set.</source>
        <translation>Seulement les N dernières résolutions de chaque jeu.</translation>
    </message>
    <message>
        <source>Only the solves from this one on: a solve number, or a date written YYYY-MM-DD.</source>
        <translation>Seulement les résolutions à partir de celle-ci&#x202f;: un numéro de résolution ou une date écrite YYYY-MM-DD.</translation>
    </message>
    <message>
        <source>Only the solves up to this one: a solve number or a date.</source>
        <translation>Seulement les résolutions jusqu’à celle-ci&#x202f;: un numéro de résolution ou une date.</translation>
    </message>
    <message>
        <source>Compare one file with itself (%1): the newer part is drawn in front, the older behind.</source>
        <extracomment>%1 lists the option&apos;s values, which stay as they are.</extracomment>
        <translation>Compare un fichier avec lui-même (%1)&#x202f;: la partie la plus récente devant, la plus ancienne derrière.</translation>
    </message>
    <message>
        <source>single, mo3, ao5, ao12, ao50 or ao100</source>
        <translation>single, mo3, ao5, ao12, ao50 ou ao100</translation>
    </message>
    <message>
        <source>--second-show needs a second data file</source>
        <translation>--second-show demande un second fichier de données</translation>
    </message>
    <message>
        <source>a whole number from 1 up</source>
        <translation>un nombre entier à partir de 1</translation>
    </message>
    <message>
        <source>a solve number, or a date written YYYY-MM-DD</source>
        <translation>un numéro de résolution ou une date écrite YYYY-MM-DD</translation>
    </message>
    <message>
        <source>one of %1</source>
        <extracomment>%1 lists the option&apos;s values, which stay as they are.</extracomment>
        <translation>l’un de %1</translation>
    </message>
    <message>
        <source>--compare takes one data file, not two</source>
        <translation>--compare prend un seul fichier de données, pas deux</translation>
    </message>
    <message>
        <source>--compare cannot be combined with --last, --from or --to</source>
        <translation>--compare ne se combine pas avec --last, --from ou --to</translation>
    </message>
    <message>
        <source>--details needs --print-stats</source>
        <translation>--details demande --print-stats</translation>
    </message>
    <message>
        <source>--compare month: %1 holds no dated solves</source>
        <translation>--compare month&#x202f;: %1 ne contient aucune résolution datée</translation>
    </message>
    <message>
        <source>--phase: %1 has no phase &quot;%2&quot;</source>
        <translation>--phase&#x202f;: %1 n’a pas de phase «&#x202f;%2&#x202f;»</translation>
    </message>
    <message>
        <source>Solves</source>
        <extracomment>The session&apos;s details: how many attempts it holds, DNFs included.</extracomment>
        <translation>Résolutions</translation>
    </message>
    <message>
        <source>Mean</source>
        <extracomment>The session&apos;s details: the plain mean of the valid singles.</extracomment>
        <translation>Moyenne arithmétique</translation>
    </message>
    <message>
        <source>Best %1</source>
        <extracomment>%1 is an average&apos;s name such as ao5 or mo3, which stays as it is.</extracomment>
        <translation>Meilleur %1</translation>
    </message>
    <message>
        <source>Current %1</source>
        <extracomment>The session&apos;s details: the latest average; %1 is its name such as ao5.</extracomment>
        <translation>%1 actuelle</translation>
    </message>
    <message>
        <source>Session Details</source>
        <translation>Détails de la session</translation>
    </message>
    <message>
        <source>Copy</source>
        <extracomment>Copies the session&apos;s details as text.</extracomment>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Tamberlune: what the curves show could not be stored in %1: %2</source>
        <translation>Tamberlune&#x202f;: ce que montrent les courbes n’a pas pu être enregistré dans %1&#x202f;: %2</translation>
    </message>
    <message>
        <source>Range of Solves</source>
        <translation>Plage de résolutions</translation>
    </message>
    <message>
        <source>1, or YYYY-MM-DD</source>
        <extracomment>A solve number or a date; &quot;YYYY-MM-DD&quot; is the date&apos;s form and stays as it is.</extracomment>
        <translation>1 ou YYYY-MM-DD</translation>
    </message>
    <message>
        <source>From:</source>
        <extracomment>The first solve of a range of solves: a solve number or a date.</extracomment>
        <translation>De&#x202f;:</translation>
    </message>
    <message>
        <source>To:</source>
        <extracomment>The last solve of a range of solves: a solve number or a date.</extracomment>
        <translation>À&#x202f;:</translation>
    </message>
    <message>
        <source>no solves</source>
        <extracomment>What a data set holds after a comparison split the foreground.
----------
A set of solves in a timer&apos;s file that holds none.</extracomment>
        <translation>aucune résolution</translation>
    </message>
    <message numerus="yes">
        <source>solves %1–%2 (%n solves)</source>
        <extracomment>What a data set holds after a comparison: the first and last solve&apos;s numbers.</extracomment>
        <translation>
            <numerusform>résolutions %1 à %2 (%n résolution)</numerusform>
            <numerusform>résolutions %1 à %2 (%n résolutions)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2 to %3</source>
        <extracomment>%1 is what the set holds (&quot;solves 1–200 (200 solves)&quot;), %2 and %3 are dates.</extracomment>
        <translation>%1, du %2 au %3</translation>
    </message>
    <message>
        <source>Single</source>
        <extracomment>In the &quot;Show&quot; menu: each solve&apos;s own time, as against an average of several.</extracomment>
        <translation>Single</translation>
    </message>
    <message>
        <source>Phase</source>
        <extracomment>A submenu of the chart: which phase of each solve the curves show.</extracomment>
        <translation>Phase</translation>
    </message>
    <message>
        <source>Session Details…</source>
        <extracomment>Opens a small window with each set&apos;s count, mean, σ, best and current averages.</extracomment>
        <translation>Détails de la session…</translation>
    </message>
    <message>
        <source>Show</source>
        <extracomment>A submenu of the chart: what the curves are drawn from, singles or an average.</extracomment>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>All</source>
        <extracomment>In the &quot;Solves&quot; menu: every solve of each set.</extracomment>
        <translation>Toutes</translation>
    </message>
    <message>
        <source>Range…</source>
        <extracomment>In the &quot;Solves&quot; menu: asks for the first and last solve, by number or date.</extracomment>
        <translation>Plage…</translation>
    </message>
    <message>
        <source>Compare</source>
        <extracomment>A submenu of the chart: splits the foreground into a newer part (in front) and an older one (behind).</extracomment>
        <translation>Comparer</translation>
    </message>
    <message>
        <source>Second Half against First</source>
        <translation>Seconde moitié contre la première</translation>
    </message>
    <message>
        <source>This Month against the One Before</source>
        <translation>Ce mois-ci contre le précédent</translation>
    </message>
    <message>
        <source>Foreground: %1. Background: %2.</source>
        <extracomment>The notice after a comparison; %1 and %2 say what each set now holds.</extracomment>
        <translation>Premier plan&#x202f;: %1. Arrière-plan&#x202f;: %2.</translation>
    </message>
    <message>
        <source>The foreground holds no dated solves to compare by month.</source>
        <translation>Le premier plan ne contient aucune résolution datée à comparer par mois.</translation>
    </message>
    <message>
        <source>Total</source>
        <extracomment>In the &quot;Phase&quot; menu: each solve&apos;s whole time, not one of its phases.</extracomment>
        <translation>Total</translation>
    </message>
    <message>
        <source>Phase %1</source>
        <extracomment>In the &quot;Phase&quot; menu, for a phase the file does not name.
----------
The caption of a chart of one phase the file does not name.</extracomment>
        <translation>Phase %1</translation>
    </message>
    <message>
        <source>Last layer</source>
        <extracomment>In the &quot;Phase&quot; menu: the steps after the F2L slots, summed.</extracomment>
        <translation>Dernière couche</translation>
    </message>
    <message>
        <source>Worst %1</source>
        <extracomment>%1 is an average&apos;s name such as ao5 or mo3, which stays as it is.</extracomment>
        <translation>Pire %1</translation>
    </message>
    <message>
        <source>Average %1</source>
        <extracomment>The panel&apos;s trimmed mean of the averages; %1 is an average&apos;s name such as ao5.</extracomment>
        <translation>Moyenne %1</translation>
    </message>
    <message>
        <source>Median %1</source>
        <extracomment>%1 is an average&apos;s name such as ao5 or mo3, which stays as it is.</extracomment>
        <translation>Médiane %1</translation>
    </message>
    <message>
        <source>DNF %1: %2</source>
        <extracomment>The averages that are a DNF, left out of the curve; %1 is an average&apos;s name.</extracomment>
        <translation>DNF %1&#x202f;: %2</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>Joins two sentences read by screen readers one after the other; a language that writes no space between sentences leaves the space out.
----------
A month of solves on the progress chart: %1 the month&apos;s short name, %2 the year.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>The Detail slider, 0 to 999 (default 500).</source>
        <translation>Le curseur «&#x202f;Détail&#x202f;», de 0 à 999 (par défaut 500).</translation>
    </message>
    <message>
        <source>Pixels of the image for each pixel of the chart (default 1).</source>
        <translation>Pixels de l’image pour chaque pixel du graphique (par défaut 1).</translation>
    </message>
    <message>
        <source>Quartile markers of main, second, both or none (default main).</source>
        <extracomment>main, second, both, none stay as they are: they are the option&apos;s values.</extracomment>
        <translation>Repères de quartiles pour main, second, both ou none (par défaut main).</translation>
    </message>
    <message>
        <source>The colour of the first data set (default #66CCFF).</source>
        <translation>La couleur du premier jeu de données (par défaut #66CCFF).</translation>
    </message>
    <message>
        <source>The colour of the second data set (default #FF8200).</source>
        <translation>La couleur du second jeu de données (par défaut #FF8200).</translation>
    </message>
    <message>
        <source>What the curves and figures show: single, mo3, ao5, ao12, ao50 or ao100 (default single).</source>
        <extracomment>The words after the colon and the one after &quot;default&quot; stay as they are: they are the option&apos;s values.</extracomment>
        <translation>Ce que montrent les courbes et les chiffres&#x202f;: single, mo3, ao5, ao12, ao50 ou ao100 (par défaut single).</translation>
    </message>
    <message>
        <source>With --print-stats: each set&apos;s solves, DNFs, mean, σ, best and current averages, one line each as &quot;Label: value&quot;, the labels in English.</source>
        <translation>Avec --print-stats&#x202f;: résolutions, DNF, moyenne, σ, meilleures moyennes et moyennes actuelles de chaque jeu, une ligne chacune sous la forme «&#x202f;Libellé&#x202f;: valeur&#x202f;», libellés en anglais.</translation>
    </message>
    <message>
        <source>Solves</source>
        <comment>submenu</comment>
        <extracomment>A submenu of the chart: which of each set&apos;s solves the curves are drawn from. Not the count of solves in Session Details, which is a text of its own.</extracomment>
        <translation>Résolutions</translation>
    </message>
    <message numerus="yes">
        <source>The curves show each set&apos;s %1; %n DNF averages are left out.</source>
        <extracomment>Read by screen readers. %1 is the average&apos;s name (ao5, mo3), which stays as it is.</extracomment>
        <translation>
            <numerusform>Les courbes montrent les %1 de chaque jeu de données&#x202f;; %n moyenne DNF est laissée de côté.</numerusform>
            <numerusform>Les courbes montrent les %1 de chaque jeu de données&#x202f;; %n moyennes DNF sont laissées de côté.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 % (%2 of %3 %4)</source>
        <extracomment>%4 is an average&apos;s name such as ao5 or mo3, which stays as it is and takes no plural ending: &quot;52.9 % (1,238 of 2,341 ao5)&quot;, DNF averages counted.</extracomment>
        <translation>%1&#x202f;% (%2 sur %3 %4)</translation>
    </message>
    <message>
        <source>Times typed in</source>
        <extracomment>A session of times typed in by hand, not timed by the timer.</extracomment>
        <translation>Temps saisis à la main</translation>
    </message>
    <message>
        <source>Online competition</source>
        <translation>Compétition en ligne</translation>
    </message>
    <message>
        <source>Online battle</source>
        <translation>Duel en ligne</translation>
    </message>
    <message>
        <source>Remote timer</source>
        <translation>Minuteur à distance</translation>
    </message>
    <message>
        <source>Edges only</source>
        <translation>Arêtes seules</translation>
    </message>
    <message>
        <source>Corners only</source>
        <translation>Coins seuls</translation>
    </message>
    <message>
        <source>BLD helper</source>
        <translation>Aide BLD</translation>
    </message>
    <message>
        <source>3x3x3 custom</source>
        <extracomment>A 3x3x3 session with scrambles the user set up.</extracomment>
        <translation>3x3x3 personnalisé</translation>
    </message>
    <message>
        <source>Last slot + last layer</source>
        <translation>Dernier slot + dernière couche</translation>
    </message>
    <message>
        <source>Cross solved</source>
        <extracomment>Scrambles with the cross already solved, to train the first two layers.</extracomment>
        <translation>Croix résolue</translation>
    </message>
    <message>
        <source>Easy cross</source>
        <translation>Croix facile</translation>
    </message>
    <message>
        <source>Easy XCross</source>
        <translation>XCross facile</translation>
    </message>
    <message>
        <source>Roux second block</source>
        <translation>Second bloc Roux</translation>
    </message>
    <message>
        <source>2-gen %1</source>
        <extracomment>A 3x3x3 scrambled with R and U turns only; keep the angle brackets.</extracomment>
        <translation>2-gen %1</translation>
    </message>
    <message>
        <source>3-gen %1</source>
        <extracomment>A 3x3x3 scrambled with three faces&apos; turns only; keep the angle brackets.</extracomment>
        <translation>3-gen %1</translation>
    </message>
    <message>
        <source>Half turns only</source>
        <translation>Demi-tours seulement</translation>
    </message>
    <message>
        <source>%1 no bar</source>
        <extracomment>A puzzle&apos;s scrambles that leave no solved bar.</extracomment>
        <translation>%1 sans barre</translation>
    </message>
    <message>
        <source>%1 edges</source>
        <extracomment>Only the edges of a big cube are scrambled.</extracomment>
        <translation>%1 arêtes</translation>
    </message>
    <message>
        <source>Megaminx 2-gen %1</source>
        <extracomment>A Megaminx scrambled with R and U turns only; keep the angle brackets.</extracomment>
        <translation>Megaminx 2-gen %1</translation>
    </message>
    <message>
        <source>Megaminx last slot + last layer</source>
        <translation>Megaminx dernier slot + dernière couche</translation>
    </message>
    <message>
        <source>Megaminx PLL</source>
        <translation>Megaminx PLL</translation>
    </message>
    <message>
        <source>Megaminx last layer</source>
        <translation>Megaminx dernière couche</translation>
    </message>
    <message>
        <source>Pyraminx L4E</source>
        <translation>Pyraminx L4E</translation>
    </message>
    <message>
        <source>Pyraminx 4 tips</source>
        <translation>Pyraminx 4 pointes</translation>
    </message>
    <message>
        <source>Pyraminx no bar</source>
        <translation>Pyraminx sans barre</translation>
    </message>
    <message>
        <source>Skewb no bar</source>
        <translation>Skewb sans barre</translation>
    </message>
    <message>
        <source>Square-1 CSP</source>
        <translation>Square-1 CSP</translation>
    </message>
    <message>
        <source>15 puzzle</source>
        <translation>Taquin 15</translation>
    </message>
    <message>
        <source>8 puzzle</source>
        <translation>Taquin 8</translation>
    </message>
    <message>
        <source>Floppy Cube (1x3x3)</source>
        <translation>Floppy Cube (1x3x3)</translation>
    </message>
    <message>
        <source>Tower Cube (2x2x3)</source>
        <translation>Tower Cube (2x2x3)</translation>
    </message>
    <message>
        <source>Domino (2x3x3)</source>
        <translation>Domino (2x3x3)</translation>
    </message>
    <message>
        <source>Gear Cube</source>
        <translation>Gear Cube</translation>
    </message>
    <message>
        <source>Kilominx</source>
        <translation>Kilominx</translation>
    </message>
    <message>
        <source>Gigaminx</source>
        <translation>Gigaminx</translation>
    </message>
    <message>
        <source>Helicopter Cube</source>
        <translation>Helicopter Cube</translation>
    </message>
    <message>
        <source>Redi Cube</source>
        <translation>Redi Cube</translation>
    </message>
    <message>
        <source>Ivy Cube</source>
        <translation>Ivy Cube</translation>
    </message>
    <message>
        <source>Master Pyraminx</source>
        <translation>Master Pyraminx</translation>
    </message>
    <message>
        <source>Pyraminx Crystal</source>
        <translation>Pyraminx Crystal</translation>
    </message>
    <message>
        <source>Siamese Cube (%1 block)</source>
        <extracomment>A Siamese Cube, two 3x3x3s sharing a block of the size in %1.</extracomment>
        <translation>Cube siamois (bloc %1)</translation>
    </message>
    <message>
        <source>Super Floppy</source>
        <translation>Super Floppy</translation>
    </message>
    <message>
        <source>Super Square-1</source>
        <translation>Super Square-1</translation>
    </message>
    <message>
        <source>Bicube</source>
        <translation>Bicube</translation>
    </message>
    <message>
        <source>Bandaged Square-1</source>
        <translation>Bandaged Square-1</translation>
    </message>
    <message>
        <source>%1 relay</source>
        <extracomment>A relay of several puzzles solved in one go; %1 names them (&quot;2-4&quot;: 2x2x2 to 4x4x4).</extracomment>
        <translation>Relais %1</translation>
    </message>
    <message>
        <source>%1 With Feet</source>
        <translation>%1 avec les pieds</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <extracomment>A ridge&apos;s label on the progress chart: the group, then its solves.
----------
A set named by its event and the name the timer gives it: &quot;3x3x3 · Main&quot;.</extracomment>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>Joins the items of a list: timers&apos; names, or the parts of a set&apos;s description.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>1 solve, a DNF</source>
        <translation>1 résolution, un DNF</translation>
    </message>
    <message numerus="yes">
        <source>%n solves, all DNF</source>
        <translation>
            <numerusform>%n résolution, toutes DNF</numerusform>
            <numerusform>%n résolutions, toutes DNF</numerusform>
        </translation>
    </message>
    <message>
        <source>Print every figure of every set to standard output as one JSON document and exit.</source>
        <translation>Écrit chaque chiffre de chaque jeu sur la sortie standard en un seul document JSON, puis quitte.</translation>
    </message>
    <message>
        <source>seconds or clock</source>
        <extracomment>The words stay as they are: they are the option&apos;s values.</extracomment>
        <translation>seconds ou clock</translation>
    </message>
    <message>
        <source>--json and --print-stats both print to standard output: choose one</source>
        <translation>--json et --print-stats écrivent tous deux sur la sortie standard&#x202f;: choisissez-en un</translation>
    </message>
    <message numerus="yes">
        <source>Phases left out: %n</source>
        <extracomment>Phases of solves (Cross, F2L...) whose recorded times cannot be true.</extracomment>
        <translation>
            <numerusform>Phases laissées de côté&#x202f;: %n</numerusform>
            <numerusform>Phases laissées de côté&#x202f;: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Tamberlune: how times are written could not be stored in %1: %2</source>
        <translation>Tamberlune&#x202f;: la façon d’écrire les temps n’a pas pu être enregistrée dans %1&#x202f;: %2</translation>
    </message>
    <message>
        <source>Clock Times (1:16.16)</source>
        <extracomment>A check item of the chart menu: times of a minute or more written as timers write them, such as 1:16.16 for 76.16 seconds.</extracomment>
        <translation>Temps en minutes (1:16.16)</translation>
    </message>
    <message>
        <source>Last %1</source>
        <extracomment>In the &quot;Solves&quot; menu: the most recent solves of each set; %1 is how many (100 or 1 000), written as the language groups counts.</extracomment>
        <translation>%1 dernières</translation>
    </message>
    <message>
        <source>Last %1 against the %1 Before</source>
        <extracomment>In the &quot;Compare&quot; menu: the most recent solves against as many before them; %1 is how many (100 or 1 000), written as the language groups counts.</extracomment>
        <translation>%1 dernières contre les %1 d’avant</translation>
    </message>
    <message>
        <source>Mean %1</source>
        <extracomment>The plain mean of every shown average; %1 is an average&apos;s name such as ao5, which stays as it is (&quot;Mean ao5&quot; beside &quot;Average ao5&quot;, the trimmed one).</extracomment>
        <translation>Moyenne arithmétique %1</translation>
    </message>
    <message>
        <source>How times are written: seconds, or clock for 1:16.16 from a minute on (default seconds).</source>
        <extracomment>The words &quot;seconds&quot; and &quot;clock&quot; stay as they are: they are the option&apos;s values.</extracomment>
        <translation>Comment les temps s’écrivent&#x202f;: seconds, ou clock pour 1:16.16 dès une minute (par défaut seconds).</translation>
    </message>
    <message>
        <source>The caption is shortened to fit the chart.</source>
        <translation>La légende est raccourcie pour tenir dans le graphique.</translation>
    </message>
    <message>
        <source>The Trim slider, 1 to 1000 (default 1000), or fit: the axis ends past the bulk of the solves, short of slow outliers.</source>
        <translation>Le curseur «&#x202f;Rognage&#x202f;», de 1 à 1000 (par défaut 1000), ou fit&#x202f;: l’axe s’arrête après le gros des résolutions, avant les lentes isolées.</translation>
    </message>
    <message>
        <source>fit or a whole number from 1 to 1000</source>
        <extracomment>&quot;fit&quot; is the option&apos;s value and stays as it is.</extracomment>
        <translation>fit ou un nombre entier de 1 à 1000</translation>
    </message>
    <message>
        <source>--output: nothing to draw: no set holds a valid %1</source>
        <translation>--output&#x202f;: rien à dessiner&#x202f;: aucun jeu ne contient de valeur %1 valide</translation>
    </message>
    <message>
        <source>Too few solves in the foreground (%1): this comparison needs at least %2.</source>
        <extracomment>Why a comparison is greyed out: %1 is the foreground&apos;s solves, %2 those it needs.</extracomment>
        <translation>Trop peu de résolutions au premier plan (%1)&#x202f;: cette comparaison en demande au moins %2.</translation>
    </message>
    <message>
        <source>The foreground holds no solves in the month before its latest solve&apos;s month.</source>
        <translation>Le premier plan ne contient aucune résolution dans le mois qui précède celui de sa dernière résolution.</translation>
    </message>
    <message>
        <source>%1: too few solves in %2 (%3): it needs at least %4</source>
        <extracomment>%1 is the option as given, %2 the file, %3 its solves, %4 those the comparison needs.</extracomment>
        <translation>%1&#x202f;: trop peu de résolutions dans %2 (%3)&#x202f;: il en faut au moins %4</translation>
    </message>
    <message>
        <source>--compare month: %1 holds no solves in the month before its latest solve&apos;s</source>
        <translation>--compare month&#x202f;: %1 ne contient aucune résolution dans le mois qui précède celui de sa dernière résolution</translation>
    </message>
    <message>
        <source>a solve number from 1 to %1, or a date from %2 to %3 written YYYY-MM-DD</source>
        <extracomment>What a field of the Range dialog takes: %1 the last solve number, %2 and %3 dates.</extracomment>
        <translation>un numéro de résolution de 1 à %1, ou une date du %2 au %3 écrite YYYY-MM-DD</translation>
    </message>
    <message>
        <source>a solve number from 1 to %1</source>
        <extracomment>What a field of the Range dialog takes when no solve has a date.</extracomment>
        <translation>un numéro de résolution de 1 à %1</translation>
    </message>
    <message>
        <source>“%1” is not %2.</source>
        <extracomment>%1 is what was typed, %2 what the field takes.</extracomment>
        <translation>«&#x202f;%1&#x202f;» n’est pas %2.</translation>
    </message>
    <message>
        <source>There is no solve %1: the numbers run from 1 to %2.</source>
        <translation>Il n’y a pas de résolution %1&#x202f;: les numéros vont de 1 à %2.</translation>
    </message>
    <message>
        <source>These solves have no dates: give solve numbers.</source>
        <translation>Ces résolutions n’ont pas de date&#x202f;: indiquez des numéros de résolution.</translation>
    </message>
    <message>
        <source>No solves yet.</source>
        <translation>Aucune résolution pour l’instant.</translation>
    </message>
    <message>
        <source>Solves 1 to %1</source>
        <extracomment>The solve numbers the Range dialog can take.</extracomment>
        <translation>Résolutions de 1 à %1</translation>
    </message>
    <message>
        <source>%1; no dates.</source>
        <extracomment>%1 is &quot;Solves 1 to 3,000&quot;.</extracomment>
        <translation>%1&#x202f;; pas de dates.</translation>
    </message>
    <message>
        <source>%1; dates %2 to %3.</source>
        <extracomment>%1 is &quot;Solves 1 to 3,000&quot;, %2 and %3 the first and last day with a solve.</extracomment>
        <translation>%1&#x202f;; dates du %2 au %3.</translation>
    </message>
    <message>
        <source>Give the first solve, the last, or both.</source>
        <translation>Indiquez la première résolution, la dernière, ou les deux.</translation>
    </message>
    <message>
        <source>From comes after To.</source>
        <translation>«&#x202f;De&#x202f;» vient après «&#x202f;À&#x202f;».</translation>
    </message>
    <message>
        <source>No solve lies in that range: the dates run from %1 to %2.</source>
        <translation>Aucune résolution dans cette plage&#x202f;: les dates vont du %1 au %2.</translation>
    </message>
    <message>
        <source>Fit to the Solves</source>
        <extracomment>Sets Trim so that the axis ends just past most solves, short of the slow outliers.</extracomment>
        <translation>Ajuster aux résolutions</translation>
    </message>
    <message>
        <source>Shown: %1.</source>
        <extracomment>Read by screen readers: %1 is the chart&apos;s caption (&quot;Last 100 solves&quot;, &quot;Newer: solves 121–240; Older: solves 1–120&quot;).</extracomment>
        <translation>Affiché&#x202f;: %1.</translation>
    </message>
    <message>
        <source>Singles</source>
        <extracomment>In the caption of a chart whose two sets show different figures: each solve&apos;s own time.</extracomment>
        <translation>Singles</translation>
    </message>
    <message>
        <source>Solves %1–%2</source>
        <extracomment>The caption of a chart of a range of solves: the first and last solve&apos;s numbers.</extracomment>
        <translation>Résolutions %1 à %2</translation>
    </message>
    <message>
        <source>From %1 to %2</source>
        <extracomment>The caption of a chart of a range of solves given by a solve number and a date.</extracomment>
        <translation>De %1 à %2</translation>
    </message>
    <message>
        <source>solve %1</source>
        <extracomment>A part of a comparison that holds one solve: its number.</extracomment>
        <translation>résolution %1</translation>
    </message>
    <message>
        <source>From %1</source>
        <extracomment>The caption of a chart of the solves from a date on.</extracomment>
        <translation>À partir du %1</translation>
    </message>
    <message>
        <source>From solve %1</source>
        <extracomment>The caption of a chart of the solves from a solve number on.</extracomment>
        <translation>À partir de la résolution %1</translation>
    </message>
    <message>
        <source>Up to %1</source>
        <extracomment>The caption of a chart of the solves up to a date.</extracomment>
        <translation>Jusqu’au %1</translation>
    </message>
    <message>
        <source>Solves 1–%1</source>
        <extracomment>The caption of a chart of the first solves, up to a solve number.</extracomment>
        <translation>Résolutions 1 à %1</translation>
    </message>
    <message>
        <source>The last solve</source>
        <extracomment>The caption of a chart of the one latest solve.</extracomment>
        <translation>La dernière résolution</translation>
    </message>
    <message numerus="yes">
        <source>Last %n solves</source>
        <translation>
            <numerusform>%n dernière résolution</numerusform>
            <numerusform>%n dernières résolutions</numerusform>
        </translation>
    </message>
    <message>
        <source> · </source>
        <extracomment>Joins the caption&apos;s parts: a window of solves, a phase, an average.</extracomment>
        <translation> · </translation>
    </message>
    <message>
        <source>solves %1–%2</source>
        <extracomment>A part of a comparison: the first and last solve&apos;s numbers.</extracomment>
        <translation>résolutions %1 à %2</translation>
    </message>
    <message>
        <source>Newer: %1</source>
        <translation>Partie récente&#x202f;: %1</translation>
    </message>
    <message>
        <source>Older: %1</source>
        <extracomment>The caption&apos;s line for the older part of a comparison, drawn behind.</extracomment>
        <translation>Partie ancienne&#x202f;: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 % (%2 of %3 attempts)</source>
        <extracomment>A share of every attempt at or under a time, DNFs counted: &quot;63.2 % (1,480 of 2,345 attempts)&quot;.</extracomment>
        <translation>
            <numerusform>%1&#x202f;% (%2 sur %3 tentative)</numerusform>
            <numerusform>%1&#x202f;% (%2 sur %3 tentatives)</numerusform>
        </translation>
    </message>
    <message>
        <source>The chart&apos;s size in pixels, at most 30000 a side and 100,000,000 in all (the chart area&apos;s size in a new window).</source>
        <translation>La taille du graphique en pixels, au plus 30000 par côté et 100 millions au total (la taille de la zone du graphique dans une nouvelle fenêtre).</translation>
    </message>
    <message>
        <source>--%1: &quot;%2&quot; is too large: at most %3</source>
        <translation>--%1&#x202f;: «&#x202f;%2&#x202f;» est trop grand&#x202f;: au plus %3</translation>
    </message>
    <message>
        <source>--phase: the phase is empty; give total, a phase&apos;s number or its name</source>
        <translation>--phase&#x202f;: la phase est vide&#x202f;; indiquez total, le numéro d’une phase ou son nom</translation>
    </message>
    <message>
        <source>The unfinished read of %1 for the foreground was given up for this one.</source>
        <translation>La lecture inachevée de %1 pour le premier plan a été abandonnée au profit de celle-ci.</translation>
    </message>
    <message>
        <source>The unfinished read of %1 for the background was given up for this one.</source>
        <translation>La lecture inachevée de %1 pour l’arrière-plan a été abandonnée au profit de celle-ci.</translation>
    </message>
    <message>
        <source>Still reading %1 for the foreground.</source>
        <translation>Lecture de %1 pour le premier plan toujours en cours.</translation>
    </message>
    <message>
        <source>Still reading %1 for the background.</source>
        <translation>Lecture de %1 pour l’arrière-plan toujours en cours.</translation>
    </message>
    <message>
        <source>--from %1 comes after --to %2, so no solve is between them.</source>
        <translation>--from %1 vient après --to %2, donc aucune résolution n’est comprise entre les deux.</translation>
    </message>
    <message numerus="yes">
        <source>--from %1 is past the last solve: there are %n.</source>
        <translation>
            <numerusform>--from %1 va au-delà de la dernière résolution&#x202f;: il y en a %n.</numerusform>
            <numerusform>--from %1 va au-delà de la dernière résolution&#x202f;: il y en a %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>No solve has a date, so a range of dates holds none of them.</source>
        <translation>Aucune résolution n’a de date, donc une plage de dates n’en contient aucune.</translation>
    </message>
    <message>
        <source>No solve is dated in that range.</source>
        <translation>Aucune résolution n’est datée dans cette plage.</translation>
    </message>
    <message>
        <source>No solve is in that range.</source>
        <translation>Aucune résolution ne se trouve dans cette plage.</translation>
    </message>
    <message>
        <source>The settings file is a folder.</source>
        <translation>Le fichier de réglages est un dossier.</translation>
    </message>
    <message>
        <source>The settings file is a device, a pipe or a socket.</source>
        <translation>Le fichier de réglages est un périphérique, un tube ou une socket.</translation>
    </message>
    <message>
        <source>The settings file cannot be read: %1</source>
        <translation>Impossible de lire le fichier de réglages&#x202f;: %1</translation>
    </message>
    <message>
        <source>Tamberlune: the settings in %1 are not read or stored. %2</source>
        <translation>Tamberlune&#x202f;: les réglages de %1 ne sont ni lus ni enregistrés. %2</translation>
    </message>
    <message>
        <source>No set holds a solve there, so the chart stays as it was.</source>
        <translation>Aucun jeu n’y contient de résolution&#x202f;; le graphique reste donc tel qu’il était.</translation>
    </message>
    <message>
        <source>No set holds a solve in the chosen range of solves.</source>
        <translation>Aucun jeu ne contient de résolution dans la plage de résolutions choisie.</translation>
    </message>
    <message>
        <source>No set holds a valid %1 (too few solves, or only DNF averages), so the chart stays as it was.</source>
        <extracomment>%1 is an average&apos;s name, such as ao12.</extracomment>
        <translation>Aucun jeu ne contient de valeur %1 valide (trop peu de résolutions, ou seulement des moyennes DNF)&#x202f;; le graphique reste donc tel qu’il était.</translation>
    </message>
    <message>
        <source>No set holds a valid %1 among the chosen solves (too few solves, or only DNF averages).</source>
        <translation>Aucun jeu ne contient de valeur %1 valide parmi les résolutions choisies (trop peu de résolutions, ou seulement des moyennes DNF).</translation>
    </message>
    <message>
        <source>This is a file of solves read in this run; nothing was written.</source>
        <translation>C’est un fichier de résolutions lu pendant cette exécution&#x202f;; rien n’a été écrit.</translation>
    </message>
    <message>
        <source>Show how each set changed over time (%1): one curve a group, one block of figures a group.</source>
        <extracomment>%1 lists the option&apos;s values, which stay as they are.</extracomment>
        <translation>Montre comment chaque jeu a évolué au fil du temps (%1)&#x202f;: une courbe par groupe, un bloc de chiffres par groupe.</translation>
    </message>
    <message>
        <source>--by cannot be combined with --compare</source>
        <translation>--by ne peut pas être combiné avec --compare</translation>
    </message>
    <message>
        <source>Longest streak ≤ %1: %2 (current %3)</source>
        <extracomment>A run of solves in a row at or under the target, as cubers count one.</extracomment>
        <translation>Plus longue suite ≤ %1&#x202f;: %2 (actuelle %3)</translation>
    </message>
    <message>
        <source>--by %1: %2 holds no dated solves</source>
        <translation>--by %1&#x202f;: %2 ne contient aucune résolution datée</translation>
    </message>
    <message numerus="yes">
        <source>--by %1: %2 holds %n solves without a date; group them by count, as --by 100</source>
        <translation>
            <numerusform>--by %1&#x202f;: %2 contient %n résolution sans date&#x202f;; regroupez-les par nombre, comme --by 100</numerusform>
            <numerusform>--by %1&#x202f;: %2 contient %n résolutions sans date&#x202f;; regroupez-les par nombre, comme --by 100</numerusform>
        </translation>
    </message>
    <message>
        <source>Week %1, %2</source>
        <extracomment>An ISO week of solves on the progress chart: %1 its number, %2 its year.</extracomment>
        <translation>Semaine %1, %2</translation>
    </message>
    <message>
        <source>%1–%2</source>
        <extracomment>A run of solves on the progress chart by solve number: &quot;101–200&quot;.</extracomment>
        <translation>%1–%2</translation>
    </message>
    <message numerus="yes">
        <source>%n groups with fewer than 5 solves shown as dots</source>
        <translation>
            <numerusform>%n groupe de moins de 5 résolutions affiché en point</numerusform>
            <numerusform>%n groupes de moins de 5 résolutions affichés en points</numerusform>
        </translation>
    </message>
    <message>
        <source>Every second group shown: enlarge the chart for all</source>
        <translation>Un groupe sur deux affiché&#x202f;: agrandissez le graphique pour les voir tous</translation>
    </message>
    <message numerus="yes">
        <source>Too small for %n groups: enlarge the chart</source>
        <translation>
            <numerusform>Trop petit pour %n groupe&#x202f;: agrandissez le graphique</numerusform>
            <numerusform>Trop petit pour %n groupes&#x202f;: agrandissez le graphique</numerusform>
        </translation>
    </message>
    <message>
        <source>Tamberlune: how the solves are grouped to show progress could not be stored in %1: %2</source>
        <translation>Tamberlune&#x202f;: impossible d’enregistrer dans %1 le regroupement des résolutions pour la progression&#x202f;: %2</translation>
    </message>
    <message>
        <source>Progress</source>
        <extracomment>A submenu of the chart: draws each set&apos;s distribution group by group (month by month, say), stacked, to show how the times change.</extracomment>
        <translation>Progression</translation>
    </message>
    <message>
        <source>Off</source>
        <extracomment>In the &quot;Progress&quot; menu: the usual chart, not split into groups.</extracomment>
        <translation>Désactivée</translation>
    </message>
    <message>
        <source>By Month</source>
        <extracomment>In the &quot;Progress&quot; menu: one curve for each calendar month.</extracomment>
        <translation>Par mois</translation>
    </message>
    <message>
        <source>By Week</source>
        <extracomment>In the &quot;Progress&quot; menu: one curve for each week, Monday to Sunday.</extracomment>
        <translation>Par semaine</translation>
    </message>
    <message>
        <source>Every %1 Solves</source>
        <extracomment>In the &quot;Progress&quot; menu: one curve for each run of %1 solves in solve order; %1 is 100 or 1 000, written as the language groups counts.</extracomment>
        <translation>Toutes les %1 résolutions</translation>
    </message>
    <message>
        <source>No solve of these sets has a date.</source>
        <extracomment>A tool tip of &quot;By Month&quot; and &quot;By Week&quot; when they cannot be chosen.</extracomment>
        <translation>Aucune résolution de ces jeux n’a de date.</translation>
    </message>
    <message numerus="yes">
        <source>A progress chart of %n groups, the oldest at the top.</source>
        <extracomment>Read by screen readers: the chart shows one stacked curve per group of solves.</extracomment>
        <translation>
            <numerusform>Un graphique de progression de %n groupe, le plus ancien en haut.</numerusform>
            <numerusform>Un graphique de progression de %n groupes, le plus ancien en haut.</numerusform>
        </translation>
    </message>
    <message>
        <source>By month</source>
        <extracomment>The caption of the progress chart: one ridge for each calendar month.</extracomment>
        <translation>Par mois</translation>
    </message>
    <message>
        <source>By week</source>
        <extracomment>The caption of the progress chart: one ridge for each week.</extracomment>
        <translation>Par semaine</translation>
    </message>
    <message>
        <source>Every %1 solves</source>
        <extracomment>The caption of the progress chart: one ridge for each run of %1 solves (100 or 1 000, written as the language groups counts).</extracomment>
        <translation>Toutes les %1 résolutions</translation>
    </message>
    <message>
        <source>Longest streak ≤ %1</source>
        <extracomment>Session Details: the most attempts in a row at or under the target (%1, a time); a DNF ends a run.</extracomment>
        <translation>Plus longue suite ≤ %1</translation>
    </message>
    <message>
        <source>Current streak</source>
        <extracomment>Session Details: the attempts in a row at or under the target up to the last one.</extracomment>
        <translation>Suite en cours</translation>
    </message>
    <message>
        <source>Streak %1 · now %2</source>
        <extracomment>Under a set&apos;s share in the target&apos;s label: the longest run of solves in a row at or under the target (%1) and the run up to the last solve (%2). Keep it short.</extracomment>
        <translation>Suite %1 · en cours %2</translation>
    </message>
</context>
</TS>
