<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>TimesDistributionDialog</name>
    <message>
        <source>Foreground</source>
        <translation>Vordergrund</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>No times pasted yet.</source>
        <translation>Noch keine Zeiten eingefügt.</translation>
    </message>
    <message>
        <source>Solve time distribution chart</source>
        <translation>Diagramm der Verteilung der Solve-Zeiten</translation>
    </message>
    <message>
        <source>Choose the main chart color</source>
        <translation>Hauptfarbe des Diagramms wählen</translation>
    </message>
    <message>
        <source>Choose the secondary chart color</source>
        <translation>Zweitfarbe des Diagramms wählen</translation>
    </message>
    <message>
        <source>Tamberlune</source>
        <translation>Tamberlune</translation>
    </message>
    <message>
        <source>Chart Title</source>
        <translation>Diagrammtitel</translation>
    </message>
    <message>
        <source>Detail</source>
        <extracomment>The slider&apos;s label: how finely the curve follows the single times, from a smooth hill to a spike per solve. A level, not a &quot;Details&quot; button.</extracomment>
        <translation>Detailgrad</translation>
    </message>
    <message>
        <source>Trim</source>
        <extracomment>The slider&apos;s label: cuts the slowest times (outliers) off the chart. A verb or noun for cutting off, the same word as in the slider&apos;s tool tip.</extracomment>
        <translation>Kürzen</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Trim slow results:&lt;/span&gt;&lt;/p&gt;&lt;p&gt;Remove outliers on the slow end of the distribution&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Langsame Ergebnisse wegkürzen:&lt;/span&gt;&lt;/p&gt;&lt;p&gt;Entfernt Ausreißer am langsamen Ende der Verteilung&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Computes typical statistics on the distributions. The MoXAO5 splits the data sequentially and computes strict AO5 values, and then averages them together.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Berechnet übliche Statistiken der Verteilungen. MoXAO5 teilt die Daten der Reihe nach auf, berechnet strikte AO5-Werte und bildet daraus den Mittelwert.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Show Stats</source>
        <translation>Statistik anzeigen</translation>
    </message>
    <message>
        <source>Paste data</source>
        <translation>Daten einfügen</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Change color of the foreground distribution&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Farbe der Vordergrundverteilung ändern&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Quartiles</source>
        <translation>Quartile</translation>
    </message>
    <message>
        <source>Paste 2nd Data</source>
        <extracomment>Pastes the second data set: a set of solve times drawn behind the first for comparison. Write &quot;2nd&quot; the way every other text of the language does.</extracomment>
        <translation>2. Datensatz einfügen</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Change color of the background distribution&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Farbe der Hintergrundverteilung ändern&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Copy current screenshot to clipboard. Then paste it in your favorite software, discord, or other digital content processor that accepts images. Note: data is raster and depends on the resolution of the current screen and window size.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Kopiert das aktuelle Bild in die Zwischenablage. Danach lässt es sich in die Lieblingssoftware, in Discord oder in jedes andere Programm einfügen, das Bilder annimmt. Hinweis: Das Bild ist eine Rastergrafik und hängt von der Auflösung des aktuellen Bildschirms und von der Fenstergröße ab.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>To Clipboard</source>
        <translation>In die Zwischenablage</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Save current image to disk. Note that size is dependent on screen resolution and window size.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Speichert das aktuelle Bild auf dem Datenträger. Die Größe hängt von der Bildschirmauflösung und der Fenstergröße ab.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Beste</translation>
    </message>
    <message>
        <source>Worst</source>
        <translation>Schlechteste</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Durchschnitt</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>Median</translation>
    </message>
    <message>
        <source>MoXAo5</source>
        <translation>MoXAo5</translation>
    </message>
    <message>
        <source>Save chart to disk</source>
        <translation>Diagramm speichern</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 ist bereits vorhanden.
Soll die Datei ersetzt werden?</translation>
    </message>
    <message>
        <source>The chart could not be saved to %1:
%2</source>
        <translation>Das Diagramm konnte nicht unter %1 gespeichert werden:
%2</translation>
    </message>
    <message>
        <source>Draw the chart into FILE (.png, .svg or .pdf) and exit.</source>
        <translation>Zeichnet das Diagramm in FILE (.png, .svg oder .pdf) und beendet das Programm.</translation>
    </message>
    <message>
        <source>Print the statistics panel&apos;s rows to standard output and exit.</source>
        <translation>Gibt die Zeilen des Statistikfelds auf der Standardausgabe aus und beendet das Programm.</translation>
    </message>
    <message>
        <source>The chart&apos;s title (none unless given).</source>
        <translation>Der Titel des Diagramms (ohne Angabe keiner).</translation>
    </message>
    <message>
        <source>Leave the statistics panel out of the chart.</source>
        <translation>Lässt das Statistikfeld im Diagramm weg.</translation>
    </message>
    <message>
        <source>The session to read from the first file, by name or number.</source>
        <extracomment>A session as cubing timers name it: one named list of solves in the timer&apos;s file, such as one per puzzle. &quot;session&quot; in the option name stays English.</extracomment>
        <translation>Die Session, die aus der ersten Datei gelesen wird, nach Name oder Nummer.</translation>
    </message>
    <message>
        <source>The session to read from the second file.</source>
        <translation>Die Session, die aus der zweiten Datei gelesen wird.</translation>
    </message>
    <message>
        <source>Charts the distribution of solve times. Without --output, --print-stats or --json the window opens, with the files loaded.</source>
        <translation>Stellt die Verteilung von Solve-Zeiten als Diagramm dar. Ohne --output, --print-stats oder --json öffnet sich das Fenster mit den geladenen Dateien.</translation>
    </message>
    <message>
        <source>Solve times: a file, or - for standard input.</source>
        <translation>Solve-Zeiten: eine Datei oder - für die Standardeingabe.</translation>
    </message>
    <message>
        <source>The second data set, drawn behind the first.</source>
        <translation>Der zweite Datensatz, hinter dem ersten gezeichnet.</translation>
    </message>
    <message>
        <source>--%1: &quot;%2&quot; is not %3</source>
        <translation>--%1: „%2“ ist ungültig, erwartet wird %3</translation>
    </message>
    <message>
        <source>standard input (-) can be read only once</source>
        <translation>die Standardeingabe (-) kann nur einmal gelesen werden</translation>
    </message>
    <message>
        <source>a data file name is empty</source>
        <translation>der Name einer Datendatei ist leer</translation>
    </message>
    <message>
        <source>--session needs a data file</source>
        <translation>--session benötigt eine Datendatei</translation>
    </message>
    <message>
        <source>--second-session needs a second data file</source>
        <translation>--second-session benötigt eine zweite Datendatei</translation>
    </message>
    <message>
        <source>--%1 needs --output or --print-stats</source>
        <translation>--%1 benötigt --output oder --print-stats</translation>
    </message>
    <message>
        <source>no data file given (a file, or - for standard input)</source>
        <translation>keine Datendatei angegeben (eine Datei oder - für die Standardeingabe)</translation>
    </message>
    <message>
        <source>--output: the file name is empty</source>
        <translation>--output: der Dateiname ist leer</translation>
    </message>
    <message>
        <source>--output: &quot;%1&quot; does not end in .png, .svg or .pdf</source>
        <translation>--output: „%1“ endet nicht auf .png, .svg oder .pdf</translation>
    </message>
    <message>
        <source>a whole number from 0 to 999</source>
        <translation>eine ganze Zahl von 0 bis 999</translation>
    </message>
    <message>
        <source>main, second, both or none</source>
        <translation>main, second, both oder none</translation>
    </message>
    <message>
        <source>a colour written #RRGGBB</source>
        <translation>eine Farbe in der Schreibweise #RRGGBB</translation>
    </message>
    <message>
        <source>a number above 0 and at most 16</source>
        <translation>eine Zahl größer als 0 und höchstens 16</translation>
    </message>
    <message>
        <source>a size written WIDTHxHEIGHT, such as 800x400</source>
        <translation>eine Größe in der Schreibweise BREITExHÖHE, etwa 800x400</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>Standardeingabe</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A file&apos;s name and what is wrong with it. French writes a narrow no-break space before the colon, Japanese and Chinese a full-width one.
----------
A line of Session Details: a figure&apos;s name and its value.
----------
A row of the statistics panel: a figure&apos;s name and its value. French writes a narrow no-break space before the colon, Japanese and Chinese a full-width one.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: holds no solve times</source>
        <translation>%1: enthält keine Solve-Zeiten</translation>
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
        <translation>PNG-Bild (*.png)</translation>
    </message>
    <message>
        <source>SVG image (*.svg)</source>
        <translation>SVG-Bild (*.svg)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>PDF-Dokument (*.pdf)</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation>Die Datei konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>The chart has no area to draw.</source>
        <translation>Das Diagramm hat keine Fläche zum Zeichnen.</translation>
    </message>
    <message>
        <source>The chart could not be drawn.</source>
        <translation>Das Diagramm konnte nicht gezeichnet werden.</translation>
    </message>
    <message>
        <source>Copy Image</source>
        <translation>Bild kopieren</translation>
    </message>
    <message>
        <source>Copy Image at 2×</source>
        <translation>Bild in 2×-Auflösung kopieren</translation>
    </message>
    <message>
        <source>Save As…</source>
        <translation>Speichern unter…</translation>
    </message>
    <message>
        <source>Save at 2×…</source>
        <translation>In 2×-Auflösung speichern…</translation>
    </message>
    <message>
        <source>CubeTime JSON</source>
        <translation>CubeTime JSON</translation>
    </message>
    <message>
        <source>csTimer backup</source>
        <translation>csTimer-Backup</translation>
    </message>
    <message>
        <source>CubeDesk data export</source>
        <translation>CubeDesk-Datenexport</translation>
    </message>
    <message>
        <source>This is a database file (DCTimer), not a file of solve times this program reads.</source>
        <translation>Dies ist eine Datenbankdatei (DCTimer), keine Datei mit Solve-Zeiten, die dieses Programm lesen kann.</translation>
    </message>
    <message>
        <source>This is a binary file, not a text of solve times.</source>
        <translation>Dies ist eine Binärdatei, kein Text mit Solve-Zeiten.</translation>
    </message>
    <message>
        <source>The file cannot be read: %1.</source>
        <translation>Die Datei kann nicht gelesen werden: %1.</translation>
    </message>
    <message>
        <source>Standard input cannot be read.</source>
        <translation>Die Standardeingabe kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>Die Datei ist nicht vorhanden.</translation>
    </message>
    <message>
        <source>This is a folder, not a file.</source>
        <translation>Dies ist ein Ordner, keine Datei.</translation>
    </message>
    <message>
        <source>The file is larger than 1 GiB.</source>
        <translation>Die Datei ist größer als 1 GiB.</translation>
    </message>
    <message>
        <source>The file holds no set of solves.</source>
        <extracomment>A set of solves is one list of times in a timer&apos;s file (a session, an event); use the same word as for the chart&apos;s two data sets.</extracomment>
        <translation>Die Datei enthält keinen Datensatz mit Solves.</translation>
    </message>
    <message>
        <source>No set is called &quot;%1&quot;; the file holds:</source>
        <translation>Kein Datensatz heißt „%1“; die Datei enthält:</translation>
    </message>
    <message>
        <source>1 solve</source>
        <translation>1 Solve</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>The caption of a chart of the solves between two dates.
----------
A part of a comparison by month: the first and last day it holds solves of.
----------
The days of a set&apos;s first and last solve.</extracomment>
        <translation>%1 bis %2</translation>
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
        <translation>Cubic-Timer-Backup</translation>
    </message>
    <message>
        <source>Twisty Timer backup</source>
        <translation>Twisty-Timer-Backup</translation>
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
        <translation>Tabelle</translation>
    </message>
    <message>
        <source>csTimer statistics</source>
        <translation>csTimer-Statistik</translation>
    </message>
    <message>
        <source>CubeTime text</source>
        <translation>CubeTime-Text</translation>
    </message>
    <message>
        <source>CubeDesk text</source>
        <translation>CubeDesk-Text</translation>
    </message>
    <message>
        <source>Cubic Timer export</source>
        <translation>Cubic-Timer-Export</translation>
    </message>
    <message>
        <source>Twisty Timer export</source>
        <translation>Twisty-Timer-Export</translation>
    </message>
    <message>
        <source>DCTimer export</source>
        <translation>DCTimer-Export</translation>
    </message>
    <message>
        <source>Plain list</source>
        <translation>Einfache Liste</translation>
    </message>
    <message>
        <source>Target %1.</source>
        <translation>Ziel %1.</translation>
    </message>
    <message>
        <source>%1: %2 at or below it.</source>
        <extracomment>Read by screen readers after &quot;Target %1.&quot;. %1 is &quot;Foreground&quot; or &quot;Background&quot;, %2 the share of its solves at or below the target time, as &quot;42.9 % (3 of 7)&quot;; &quot;it&quot; is the target time.</extracomment>
        <translation>%1: %2 bei oder unter dieser Zeit.</translation>
    </message>
    <message>
        <source>A goal time in seconds, drawn as a line with each set&apos;s share at or below it; --print-stats prints the shares too.</source>
        <translation>Eine Zielzeit in Sekunden, als Linie gezeichnet mit dem Anteil jedes Datensatzes bei oder unter ihr; --print-stats gibt die Anteile ebenfalls aus.</translation>
    </message>
    <message>
        <source>a number of seconds above 0</source>
        <translation>eine Anzahl Sekunden über 0</translation>
    </message>
    <message>
        <source>≤ %1: %2</source>
        <translation>≤ %1: %2</translation>
    </message>
    <message>
        <source>Set Target Time</source>
        <translation>Zielzeit festlegen</translation>
    </message>
    <message>
        <source>Target time in seconds:</source>
        <translation>Zielzeit in Sekunden:</translation>
    </message>
    <message>
        <source>Set Target Time…</source>
        <extracomment>&quot;Set&quot; is the verb: asks for a goal time and draws it as a line on the chart.</extracomment>
        <translation>Zielzeit festlegen…</translation>
    </message>
    <message>
        <source>Remove Target Line</source>
        <translation>Zielzeit-Linie entfernen</translation>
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
        <translation>Ziel %1</translation>
    </message>
    <message>
        <source>Choose a set of solves</source>
        <translation>Einen Datensatz mit Solves wählen</translation>
    </message>
    <message>
        <source>Timer files (*.txt *.csv *.tsv *.json);;All files (*)</source>
        <translation>Timer-Dateien (*.txt *.csv *.tsv *.json);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>No solve times found: the set is now empty.</source>
        <translation>Keine Solve-Zeiten gefunden: Der Datensatz ist jetzt leer.</translation>
    </message>
    <message numerus="yes">
        <source>DNF left out: %n</source>
        <translation>
            <numerusform>Ausgelassene DNF: %n</numerusform>
            <numerusform>Ausgelassene DNF: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Entries skipped: %n</source>
        <translation>
            <numerusform>Übersprungene Einträge: %n</numerusform>
            <numerusform>Übersprungene Einträge: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>The clipboard holds no text or file.</source>
        <translation>Die Zwischenablage enthält weder Text noch Datei.</translation>
    </message>
    <message>
        <source>Open data</source>
        <translation>Daten öffnen</translation>
    </message>
    <message>
        <source>Open 2nd data</source>
        <translation>2. Datensatz öffnen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read.</source>
        <translation>„%1“ kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The text cannot be read.</source>
        <translation>Der Text kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Nothing loaded</source>
        <translation>Nichts geladen</translation>
    </message>
    <message>
        <source>%1
%2
Both data sets are as they were.</source>
        <translation>%1
%2
Beide Datensätze bleiben unverändert.</translation>
    </message>
    <message numerus="yes">
        <source>Solves read: %n</source>
        <translation>
            <numerusform>Gelesene Solves: %n</numerusform>
            <numerusform>Gelesene Solves: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>The title is shortened to fit the chart.</source>
        <translation>Der Titel ist gekürzt, damit er ins Diagramm passt.</translation>
    </message>
    <message>
        <source>The target&apos;s label shows the shares without counts.</source>
        <translation>Die Beschriftung der Zielzeit zeigt die Anteile ohne Anzahlen.</translation>
    </message>
    <message>
        <source>The target&apos;s label is left out.</source>
        <translation>Die Beschriftung der Zielzeit ist weggelassen.</translation>
    </message>
    <message>
        <source>The statistics panel is left out.</source>
        <translation>Das Statistikfeld ist weggelassen.</translation>
    </message>
    <message>
        <source>The foreground&apos;s quartile labels are left out.</source>
        <translation>Die Quartilbeschriftungen des Vordergrunds sind weggelassen.</translation>
    </message>
    <message>
        <source>The background&apos;s quartile labels are left out.</source>
        <translation>Die Quartilbeschriftungen des Hintergrunds sind weggelassen.</translation>
    </message>
    <message>
        <source>Too small for everything:</source>
        <extracomment>Read by screen readers before the list of what the chart left out.</extracomment>
        <translation>Zu klein für alles:</translation>
    </message>
    <message>
        <source>Paste times, drop a timer&apos;s file here, or press Ctrl+O</source>
        <translation>Zeiten einfügen, die Datei eines Timers hier ablegen oder Strg+O drücken</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1&#x202f;%</translation>
    </message>
    <message>
        <source>Times read as milliseconds</source>
        <translation>Zeiten als Millisekunden gelesen</translation>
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
        <translation>Andere</translation>
    </message>
    <message>
        <source>%1 One-Handed</source>
        <translation>%1 einhändig</translation>
    </message>
    <message>
        <source>%1 Blindfolded</source>
        <translation>%1 blind</translation>
    </message>
    <message>
        <source>%1 Fewest Moves</source>
        <translation>%1 Fewest Moves</translation>
    </message>
    <message>
        <source>%1 Multi-Blind</source>
        <translation>%1 Multi-Blind</translation>
    </message>
    <message>
        <source>This is an OpenDocument spreadsheet: save it as CSV and open that.</source>
        <translation>Dies ist eine OpenDocument-Tabelle: Speichern Sie sie als CSV und öffnen Sie dann die CSV-Datei.</translation>
    </message>
    <message>
        <source>This is an Excel workbook: save it as CSV and open that.</source>
        <translation>Dies ist eine Excel-Arbeitsmappe: Speichern Sie sie als CSV und öffnen Sie dann die CSV-Datei.</translation>
    </message>
    <message>
        <source>This is a Numbers spreadsheet: export it as CSV and open that.</source>
        <translation>Dies ist eine Numbers-Tabelle: Exportieren Sie sie als CSV und öffnen Sie dann die CSV-Datei.</translation>
    </message>
    <message>
        <source>Several sets are called &quot;%1&quot;; choose one by its number:</source>
        <translation>Mehrere Datensätze heißen „%1“; wählen Sie einen über seine Nummer:</translation>
    </message>
    <message>
        <source>This file is a %1 with no solves.</source>
        <translation>Diese Datei (%1) enthält keine Solves.</translation>
    </message>
    <message>
        <source>a comma or a closing bracket is missing</source>
        <translation>ein Komma oder eine schließende Klammer fehlt</translation>
    </message>
    <message>
        <source>a comma or colon is missing</source>
        <translation>ein Komma oder Doppelpunkt fehlt</translation>
    </message>
    <message>
        <source>a text in quotes is not closed or not valid</source>
        <translation>ein Text in Anführungszeichen ist nicht geschlossen oder ungültig</translation>
    </message>
    <message>
        <source>more follows after the end of the JSON</source>
        <translation>nach dem Ende des JSON folgt noch mehr</translation>
    </message>
    <message>
        <source>it is nested too deeply or too large</source>
        <translation>es ist zu tief verschachtelt oder zu groß</translation>
    </message>
    <message>
        <source>a value is not valid</source>
        <translation>ein Wert ist ungültig</translation>
    </message>
    <message>
        <source>The JSON is broken.</source>
        <translation>Das JSON ist fehlerhaft.</translation>
    </message>
    <message>
        <source>The JSON is broken at line %1, column %2: %3.</source>
        <translation>Das JSON ist in Zeile %1, Spalte %2 fehlerhaft: %3.</translation>
    </message>
    <message>
        <source>Cubeast CSV</source>
        <translation>Cubeast-CSV</translation>
    </message>
    <message>
        <source>standard output cannot be written: %1</source>
        <translation>die Standardausgabe kann nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>the write failed</source>
        <translation>das Schreiben ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>--size and --scale: the image would be %1x%2 pixels, less than 1 pixel a side</source>
        <translation>--size und --scale: das Bild hätte %1x%2 Pixel, weniger als 1 Pixel je Seite</translation>
    </message>
    <message>
        <source>unknown option: --%1</source>
        <translation>unbekannte Option: --%1</translation>
    </message>
    <message>
        <source>--target: &quot;%1&quot; rounds to 0.00 s; the target is kept to the hundredth and has to be at least 0.01</source>
        <translation>--target: „%1“ wird zu 0.00 s gerundet; das Ziel gilt auf die Hundertstel genau und muss mindestens 0.01 sein</translation>
    </message>
    <message>
        <source>--size: &quot;%1&quot; is too large: at most %2 pixels a side</source>
        <translation>--size: „%1“ ist zu groß: höchstens %2 Pixel je Seite</translation>
    </message>
    <message>
        <source>%1: standard input is closed</source>
        <translation>%1: die Standardeingabe ist geschlossen</translation>
    </message>
    <message numerus="yes">
        <source>The file holds %Ln sets of solves. Type to find one by its name, event or number.</source>
        <translation>
            <numerusform>Die Datei enthält %Ln Datensatz mit Solves. Tippen, um einen nach Name, Event oder Nummer zu finden.</numerusform>
            <numerusform>Die Datei enthält %Ln Datensätze mit Solves. Tippen, um einen nach Name, Event oder Nummer zu finden.</numerusform>
        </translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Filter the sets</source>
        <translation>Datensätze filtern</translation>
    </message>
    <message>
        <source>Sets of solves</source>
        <translation>Datensätze mit Solves</translation>
    </message>
    <message>
        <source>Reading %1…</source>
        <translation>%1 wird gelesen…</translation>
    </message>
    <message>
        <source>Waiting for the data of %1…</source>
        <translation>Warten auf die Daten von %1…</translation>
    </message>
    <message>
        <source>The name leads into a loop of symbolic links; nothing was written.</source>
        <translation>Der Name führt in eine Schleife symbolischer Links; nichts wurde geschrieben.</translation>
    </message>
    <message>
        <source>This is a folder, not a file; nothing was written.</source>
        <translation>Dies ist ein Ordner, keine Datei; nichts wurde geschrieben.</translation>
    </message>
    <message>
        <source>This is a device, a pipe or a socket, not a regular file; nothing was written.</source>
        <translation>Dies ist ein Gerät, eine Pipe oder ein Socket, keine reguläre Datei; nichts wurde geschrieben.</translation>
    </message>
    <message>
        <source>The name leads into a loop of symbolic links.</source>
        <translation>Der Name führt in eine Schleife symbolischer Links.</translation>
    </message>
    <message>
        <source>A folder on the way to the file may not be searched (no permission).</source>
        <translation>Ein Ordner auf dem Weg zur Datei darf nicht durchsucht werden (keine Berechtigung).</translation>
    </message>
    <message>
        <source>A part of the path is a file, not a folder.</source>
        <translation>Ein Teil des Pfads ist eine Datei, kein Ordner.</translation>
    </message>
    <message numerus="yes">
        <source>Of them, times of 0 or less: %n</source>
        <translation>
            <numerusform>Davon Zeiten von 0 oder weniger: %n</numerusform>
            <numerusform>Davon Zeiten von 0 oder weniger: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 oder %2</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Die Datei ist leer.</translation>
    </message>
    <message>
        <source>The file holds no solve times.</source>
        <translation>Die Datei enthält keine Solve-Zeiten.</translation>
    </message>
    <message>
        <source>This is binary data, not a text of solve times.</source>
        <translation>Dies sind Binärdaten, kein Text mit Solve-Zeiten.</translation>
    </message>
    <message>
        <source>This JSON is not a timer file this program reads (%1).</source>
        <translation>Dieses JSON ist keine Timer-Datei, die dieses Programm lesen kann (%1).</translation>
    </message>
    <message>
        <source>%1: 1 solve time, median %2 s.</source>
        <extracomment>Read by screen readers. %1 is &quot;Foreground&quot; or &quot;Background&quot; (the data set), %2 the median of its one solve time in seconds.</extracomment>
        <translation>%1: 1 Solve-Zeit, Median %2 s.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n solve times, median %2 s.</source>
        <translation>
            <numerusform>%1: %n Solve-Zeit, Median %2 s.</numerusform>
            <numerusform>%1: %n Solve-Zeiten, Median %2 s.</numerusform>
        </translation>
    </message>
    <message>
        <source>--size and --scale: %1x%2 pixels is more than an image can hold here (at most %3 a side, %L4 pixels in all)</source>
        <translation>--size und --scale: %1x%2 Pixel sind mehr, als ein Bild hier fassen kann (höchstens %3 je Seite, insgesamt %L4 Pixel)</translation>
    </message>
    <message>
        <source>The text holds no set of solves.</source>
        <translation>Der Text enthält keinen Datensatz mit Solves.</translation>
    </message>
    <message>
        <source>The folder of the settings file cannot be created.</source>
        <translation>Der Ordner der Einstellungsdatei kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>The settings file&apos;s lock file is in use or cannot be removed.</source>
        <translation>Die Sperrdatei der Einstellungsdatei ist belegt oder lässt sich nicht entfernen.</translation>
    </message>
    <message>
        <source>The settings file&apos;s lock file cannot be created.</source>
        <translation>Die Sperrdatei der Einstellungsdatei kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>The settings file cannot be written.</source>
        <translation>Die Einstellungsdatei kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Tamberlune: the chart title could not be stored in %1. %2</source>
        <translation>Tamberlune: Der Diagrammtitel konnte nicht in %1 gespeichert werden. %2</translation>
    </message>
    <message>
        <source>Tamberlune: the target time could not be stored in %1. %2</source>
        <translation>Tamberlune: Die Zielzeit konnte nicht in %1 gespeichert werden. %2</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The title drawn above the chart.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Der Titel über dem Diagramm.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Level of detail:&lt;/span&gt;&lt;/p&gt;&lt;p&gt;A multiplier on the variance of the current samples, from which the Gaussian kernel of the density estimate is computed. In practice it narrows or widens the &amp;quot;width&amp;quot; of each data point, so the curve comes out sharper or smoother. &lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;At one extreme every single time makes a spike of its own; at the other the curve is a formless blob. A value in between is the best way to &amp;quot;scout for structure&amp;quot; in the data. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Detailgrad:&lt;/span&gt;&lt;/p&gt;&lt;p&gt;Ein Faktor auf die Varianz der aktuellen Messwerte, aus der der Gauß-Kern der Dichteschätzung berechnet wird. Praktisch macht er die „Breite“ jedes Datenpunkts schmaler oder breiter, sodass die Kurve schärfer oder glatter wird. &lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;Im einen Extrem erzeugt jede einzelne Zeit eine eigene Spitze, im anderen bleibt ein formloser Klumpen. Ein Wert dazwischen ist der beste Weg, in den Daten „nach Struktur zu suchen“. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Draws the 25%, 50% and 75% cumulative lines (the value is the share of the area under the curve, which adds up to 100%). At a high level of detail (very jagged lines and spikes) these lines are unreliable.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Zeichnet die kumulativen Linien bei 25&#x202f;%, 50&#x202f;% und 75&#x202f;% (der Wert ist der Anteil an der Fläche unter der Kurve, die insgesamt 100&#x202f;% ergibt). Bei hohem Detailgrad (sehr zackige Linien und Spitzen) sind diese Linien unzuverlässig.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message numerus="yes">
        <source>%n solves</source>
        <translation>
            <numerusform>%n Solve</numerusform>
            <numerusform>%n Solves</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The statistics panel shows %1 of its %n rows.</source>
        <extracomment>Read by screen readers. %n is how many rows the panel has, %1 how many of them fit.</extracomment>
        <translation>
            <numerusform>Das Statistikfeld zeigt %1 seiner %n Zeile.</numerusform>
            <numerusform>Das Statistikfeld zeigt %1 seiner %n Zeilen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n data files given; at most two can be charted.</source>
        <translation>
            <numerusform>%n Datendatei angegeben; höchstens zwei lassen sich darstellen.</numerusform>
            <numerusform>%n Datendateien angegeben; höchstens zwei lassen sich darstellen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <extracomment>Closes a list of sets cut short: %n more are not listed.</extracomment>
        <translation>
            <numerusform>und %n weiterer</numerusform>
            <numerusform>und %n weitere</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The file holds %n sets of solves; choose one:</source>
        <translation>
            <numerusform>Die Datei enthält %n Datensatz mit Solves; wählen Sie einen:</numerusform>
            <numerusform>Die Datei enthält %n Datensätze mit Solves; wählen Sie einen:</numerusform>
        </translation>
    </message>
    <message>
        <source>What the second data set shows, when not what --show says.</source>
        <translation>Was der zweite Datensatz zeigt, wenn nicht das von --show.</translation>
    </message>
    <message>
        <source>One phase of each solve instead of its total: total, its number, or its name (such as Cross or F2L).</source>
        <translation>Eine Phase jedes Solves statt der Gesamtzeit: total, ihre Nummer oder ihr Name (etwa Cross oder F2L).</translation>
    </message>
    <message>
        <source>Only the last N solves of each set.</source>
        <translation>Nur die letzten N Solves jedes Datensatzes.</translation>
    </message>
    <message>
        <source>Only the solves from this one on: a solve number, or a date written YYYY-MM-DD.</source>
        <translation>Nur die Solves ab diesem: eine Solve-Nummer oder ein Datum der Form YYYY-MM-DD.</translation>
    </message>
    <message>
        <source>Only the solves up to this one: a solve number or a date.</source>
        <translation>Nur die Solves bis zu diesem: eine Solve-Nummer oder ein Datum.</translation>
    </message>
    <message>
        <source>Compare one file with itself (%1): the newer part is drawn in front, the older behind.</source>
        <extracomment>%1 lists the option&apos;s values, which stay as they are.</extracomment>
        <translation>Vergleicht eine Datei mit sich selbst (%1): der neuere Teil vorn, der ältere dahinter.</translation>
    </message>
    <message>
        <source>single, mo3, ao5, ao12, ao50 or ao100</source>
        <translation>single, mo3, ao5, ao12, ao50 oder ao100</translation>
    </message>
    <message>
        <source>--second-show needs a second data file</source>
        <translation>--second-show braucht eine zweite Datendatei</translation>
    </message>
    <message>
        <source>a whole number from 1 up</source>
        <translation>eine ganze Zahl ab 1</translation>
    </message>
    <message>
        <source>a solve number, or a date written YYYY-MM-DD</source>
        <translation>eine Solve-Nummer oder ein Datum der Form YYYY-MM-DD</translation>
    </message>
    <message>
        <source>one of %1</source>
        <extracomment>%1 lists the option&apos;s values, which stay as they are.</extracomment>
        <translation>eines von %1</translation>
    </message>
    <message>
        <source>--compare takes one data file, not two</source>
        <translation>--compare nimmt eine Datendatei, nicht zwei</translation>
    </message>
    <message>
        <source>--compare cannot be combined with --last, --from or --to</source>
        <translation>--compare lässt sich nicht mit --last, --from oder --to verbinden</translation>
    </message>
    <message>
        <source>--details needs --print-stats</source>
        <translation>--details braucht --print-stats</translation>
    </message>
    <message>
        <source>--compare month: %1 holds no dated solves</source>
        <translation>--compare month: %1 enthält keine datierten Solves</translation>
    </message>
    <message>
        <source>--phase: %1 has no phase &quot;%2&quot;</source>
        <translation>--phase: %1 hat keine Phase „%2“</translation>
    </message>
    <message>
        <source>Solves</source>
        <extracomment>The session&apos;s details: how many attempts it holds, DNFs included.</extracomment>
        <translation>Solves</translation>
    </message>
    <message>
        <source>Mean</source>
        <extracomment>The session&apos;s details: the plain mean of the valid singles.</extracomment>
        <translation>Mittelwert</translation>
    </message>
    <message>
        <source>Best %1</source>
        <extracomment>%1 is an average&apos;s name such as ao5 or mo3, which stays as it is.</extracomment>
        <translation>Beste %1</translation>
    </message>
    <message>
        <source>Current %1</source>
        <extracomment>The session&apos;s details: the latest average; %1 is its name such as ao5.</extracomment>
        <translation>Aktuelle %1</translation>
    </message>
    <message>
        <source>Session Details</source>
        <translation>Session-Details</translation>
    </message>
    <message>
        <source>Copy</source>
        <extracomment>Copies the session&apos;s details as text.</extracomment>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Tamberlune: what the curves show could not be stored in %1: %2</source>
        <translation>Tamberlune: was die Kurven zeigen, konnte nicht in %1 gespeichert werden: %2</translation>
    </message>
    <message>
        <source>Range of Solves</source>
        <translation>Solve-Bereich</translation>
    </message>
    <message>
        <source>1, or YYYY-MM-DD</source>
        <extracomment>A solve number or a date; &quot;YYYY-MM-DD&quot; is the date&apos;s form and stays as it is.</extracomment>
        <translation>1 oder YYYY-MM-DD</translation>
    </message>
    <message>
        <source>From:</source>
        <extracomment>The first solve of a range of solves: a solve number or a date.</extracomment>
        <translation>Von:</translation>
    </message>
    <message>
        <source>To:</source>
        <extracomment>The last solve of a range of solves: a solve number or a date.</extracomment>
        <translation>Bis:</translation>
    </message>
    <message>
        <source>no solves</source>
        <extracomment>What a data set holds after a comparison split the foreground.
----------
A set of solves in a timer&apos;s file that holds none.</extracomment>
        <translation>keine Solves</translation>
    </message>
    <message numerus="yes">
        <source>solves %1–%2 (%n solves)</source>
        <extracomment>What a data set holds after a comparison: the first and last solve&apos;s numbers.</extracomment>
        <translation>
            <numerusform>Solves %1–%2 (%n Solve)</numerusform>
            <numerusform>Solves %1–%2 (%n Solves)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2 to %3</source>
        <extracomment>%1 is what the set holds (&quot;solves 1–200 (200 solves)&quot;), %2 and %3 are dates.</extracomment>
        <translation>%1, %2 bis %3</translation>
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
        <translation>Session-Details…</translation>
    </message>
    <message>
        <source>Show</source>
        <extracomment>A submenu of the chart: what the curves are drawn from, singles or an average.</extracomment>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>All</source>
        <extracomment>In the &quot;Solves&quot; menu: every solve of each set.</extracomment>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Range…</source>
        <extracomment>In the &quot;Solves&quot; menu: asks for the first and last solve, by number or date.</extracomment>
        <translation>Bereich…</translation>
    </message>
    <message>
        <source>Compare</source>
        <extracomment>A submenu of the chart: splits the foreground into a newer part (in front) and an older one (behind).</extracomment>
        <translation>Vergleichen</translation>
    </message>
    <message>
        <source>Second Half against First</source>
        <translation>Zweite Hälfte gegen erste</translation>
    </message>
    <message>
        <source>This Month against the One Before</source>
        <translation>Dieser Monat gegen den davor</translation>
    </message>
    <message>
        <source>Foreground: %1. Background: %2.</source>
        <extracomment>The notice after a comparison; %1 and %2 say what each set now holds.</extracomment>
        <translation>Vordergrund: %1. Hintergrund: %2.</translation>
    </message>
    <message>
        <source>The foreground holds no dated solves to compare by month.</source>
        <translation>Der Vordergrund enthält keine datierten Solves für einen Monatsvergleich.</translation>
    </message>
    <message>
        <source>Total</source>
        <extracomment>In the &quot;Phase&quot; menu: each solve&apos;s whole time, not one of its phases.</extracomment>
        <translation>Gesamtzeit</translation>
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
        <translation>Letzte Ebene</translation>
    </message>
    <message>
        <source>Worst %1</source>
        <extracomment>%1 is an average&apos;s name such as ao5 or mo3, which stays as it is.</extracomment>
        <translation>Schlechteste %1</translation>
    </message>
    <message>
        <source>Average %1</source>
        <extracomment>The panel&apos;s trimmed mean of the averages; %1 is an average&apos;s name such as ao5.</extracomment>
        <translation>Durchschnitt %1</translation>
    </message>
    <message>
        <source>Median %1</source>
        <extracomment>%1 is an average&apos;s name such as ao5 or mo3, which stays as it is.</extracomment>
        <translation>Median %1</translation>
    </message>
    <message>
        <source>DNF %1: %2</source>
        <extracomment>The averages that are a DNF, left out of the curve; %1 is an average&apos;s name.</extracomment>
        <translation>DNF %1: %2</translation>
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
        <translation>Der Schieberegler „Detailgrad“, 0 bis 999 (Standard 500).</translation>
    </message>
    <message>
        <source>Pixels of the image for each pixel of the chart (default 1).</source>
        <translation>Pixel des Bildes je Pixel des Diagramms (Standard 1).</translation>
    </message>
    <message>
        <source>Quartile markers of main, second, both or none (default main).</source>
        <extracomment>main, second, both, none stay as they are: they are the option&apos;s values.</extracomment>
        <translation>Quartilmarkierungen für main, second, both oder none (Standard main).</translation>
    </message>
    <message>
        <source>The colour of the first data set (default #66CCFF).</source>
        <translation>Die Farbe des ersten Datensatzes (Standard #66CCFF).</translation>
    </message>
    <message>
        <source>The colour of the second data set (default #FF8200).</source>
        <translation>Die Farbe des zweiten Datensatzes (Standard #FF8200).</translation>
    </message>
    <message>
        <source>What the curves and figures show: single, mo3, ao5, ao12, ao50 or ao100 (default single).</source>
        <extracomment>The words after the colon and the one after &quot;default&quot; stay as they are: they are the option&apos;s values.</extracomment>
        <translation>Was Kurven und Kennzahlen zeigen: single, mo3, ao5, ao12, ao50 oder ao100 (Standard single).</translation>
    </message>
    <message>
        <source>With --print-stats: each set&apos;s solves, DNFs, mean, σ, best and current averages, one line each as &quot;Label: value&quot;, the labels in English.</source>
        <translation>Mit --print-stats: Solves, DNFs, Mittelwert, σ, beste und aktuelle Durchschnitte jedes Datensatzes, je eine Zeile als „Bezeichnung: Wert“, die Bezeichnungen auf Englisch.</translation>
    </message>
    <message>
        <source>Solves</source>
        <comment>submenu</comment>
        <extracomment>A submenu of the chart: which of each set&apos;s solves the curves are drawn from. Not the count of solves in Session Details, which is a text of its own.</extracomment>
        <translation>Solves</translation>
    </message>
    <message numerus="yes">
        <source>The curves show each set&apos;s %1; %n DNF averages are left out.</source>
        <extracomment>Read by screen readers. %1 is the average&apos;s name (ao5, mo3), which stays as it is.</extracomment>
        <translation>
            <numerusform>Die Kurven zeigen die %1 jedes Datensatzes; %n DNF-Durchschnitt ist ausgelassen.</numerusform>
            <numerusform>Die Kurven zeigen die %1 jedes Datensatzes; %n DNF-Durchschnitte sind ausgelassen.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 % (%2 of %3 %4)</source>
        <extracomment>%4 is an average&apos;s name such as ao5 or mo3, which stays as it is and takes no plural ending: &quot;52.9 % (1,238 of 2,341 ao5)&quot;, DNF averages counted.</extracomment>
        <translation>%1&#x202f;% (%2 von %3 %4)</translation>
    </message>
    <message>
        <source>Times typed in</source>
        <extracomment>A session of times typed in by hand, not timed by the timer.</extracomment>
        <translation>Eingetippte Zeiten</translation>
    </message>
    <message>
        <source>Online competition</source>
        <translation>Online-Wettkampf</translation>
    </message>
    <message>
        <source>Online battle</source>
        <translation>Online-Duell</translation>
    </message>
    <message>
        <source>Remote timer</source>
        <translation>Entfernter Timer</translation>
    </message>
    <message>
        <source>Edges only</source>
        <translation>Nur Kanten</translation>
    </message>
    <message>
        <source>Corners only</source>
        <translation>Nur Ecken</translation>
    </message>
    <message>
        <source>BLD helper</source>
        <translation>BLD-Hilfe</translation>
    </message>
    <message>
        <source>3x3x3 custom</source>
        <extracomment>A 3x3x3 session with scrambles the user set up.</extracomment>
        <translation>3x3x3 benutzerdefiniert</translation>
    </message>
    <message>
        <source>Last slot + last layer</source>
        <translation>Letzter Slot + letzte Ebene</translation>
    </message>
    <message>
        <source>Cross solved</source>
        <extracomment>Scrambles with the cross already solved, to train the first two layers.</extracomment>
        <translation>Kreuz gelöst</translation>
    </message>
    <message>
        <source>Easy cross</source>
        <translation>Leichtes Kreuz</translation>
    </message>
    <message>
        <source>Easy XCross</source>
        <translation>Leichtes XCross</translation>
    </message>
    <message>
        <source>Roux second block</source>
        <translation>Zweiter Roux-Block</translation>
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
        <translation>Nur halbe Drehungen</translation>
    </message>
    <message>
        <source>%1 no bar</source>
        <extracomment>A puzzle&apos;s scrambles that leave no solved bar.</extracomment>
        <translation>%1 ohne Balken</translation>
    </message>
    <message>
        <source>%1 edges</source>
        <extracomment>Only the edges of a big cube are scrambled.</extracomment>
        <translation>%1 Kanten</translation>
    </message>
    <message>
        <source>Megaminx 2-gen %1</source>
        <extracomment>A Megaminx scrambled with R and U turns only; keep the angle brackets.</extracomment>
        <translation>Megaminx 2-gen %1</translation>
    </message>
    <message>
        <source>Megaminx last slot + last layer</source>
        <translation>Megaminx letzter Slot + letzte Ebene</translation>
    </message>
    <message>
        <source>Megaminx PLL</source>
        <translation>Megaminx PLL</translation>
    </message>
    <message>
        <source>Megaminx last layer</source>
        <translation>Megaminx letzte Ebene</translation>
    </message>
    <message>
        <source>Pyraminx L4E</source>
        <translation>Pyraminx L4E</translation>
    </message>
    <message>
        <source>Pyraminx 4 tips</source>
        <translation>Pyraminx 4 Spitzen</translation>
    </message>
    <message>
        <source>Pyraminx no bar</source>
        <translation>Pyraminx ohne Balken</translation>
    </message>
    <message>
        <source>Skewb no bar</source>
        <translation>Skewb ohne Balken</translation>
    </message>
    <message>
        <source>Square-1 CSP</source>
        <translation>Square-1 CSP</translation>
    </message>
    <message>
        <source>15 puzzle</source>
        <translation>15-Puzzle</translation>
    </message>
    <message>
        <source>8 puzzle</source>
        <translation>8-Puzzle</translation>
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
        <translation>Siamesischer Würfel (%1-Block)</translation>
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
        <translation>%1 Relay</translation>
    </message>
    <message>
        <source>%1 With Feet</source>
        <translation>%1 mit den Füßen</translation>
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
        <translation>1 Solve, ein DNF</translation>
    </message>
    <message numerus="yes">
        <source>%n solves, all DNF</source>
        <translation>
            <numerusform>%n Solve, alle DNF</numerusform>
            <numerusform>%n Solves, alle DNF</numerusform>
        </translation>
    </message>
    <message>
        <source>Print every figure of every set to standard output as one JSON document and exit.</source>
        <translation>Gibt jede Kennzahl jedes Datensatzes als ein JSON-Dokument auf der Standardausgabe aus und beendet das Programm.</translation>
    </message>
    <message>
        <source>seconds or clock</source>
        <extracomment>The words stay as they are: they are the option&apos;s values.</extracomment>
        <translation>seconds oder clock</translation>
    </message>
    <message>
        <source>--json and --print-stats both print to standard output: choose one</source>
        <translation>--json und --print-stats schreiben beide auf die Standardausgabe: wählen Sie eines</translation>
    </message>
    <message numerus="yes">
        <source>Phases left out: %n</source>
        <extracomment>Phases of solves (Cross, F2L...) whose recorded times cannot be true.</extracomment>
        <translation>
            <numerusform>Ausgelassene Phasen: %n</numerusform>
            <numerusform>Ausgelassene Phasen: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Tamberlune: how times are written could not be stored in %1: %2</source>
        <translation>Tamberlune: wie Zeiten geschrieben werden, konnte nicht in %1 gespeichert werden: %2</translation>
    </message>
    <message>
        <source>Clock Times (1:16.16)</source>
        <extracomment>A check item of the chart menu: times of a minute or more written as timers write them, such as 1:16.16 for 76.16 seconds.</extracomment>
        <translation>Zeiten in Minuten (1:16.16)</translation>
    </message>
    <message>
        <source>Last %1</source>
        <extracomment>In the &quot;Solves&quot; menu: the most recent solves of each set; %1 is how many (100 or 1 000), written as the language groups counts.</extracomment>
        <translation>Letzte %1</translation>
    </message>
    <message>
        <source>Last %1 against the %1 Before</source>
        <extracomment>In the &quot;Compare&quot; menu: the most recent solves against as many before them; %1 is how many (100 or 1 000), written as the language groups counts.</extracomment>
        <translation>Letzte %1 gegen die %1 davor</translation>
    </message>
    <message>
        <source>Mean %1</source>
        <extracomment>The plain mean of every shown average; %1 is an average&apos;s name such as ao5, which stays as it is (&quot;Mean ao5&quot; beside &quot;Average ao5&quot;, the trimmed one).</extracomment>
        <translation>Mittelwert %1</translation>
    </message>
    <message>
        <source>How times are written: seconds, or clock for 1:16.16 from a minute on (default seconds).</source>
        <extracomment>The words &quot;seconds&quot; and &quot;clock&quot; stay as they are: they are the option&apos;s values.</extracomment>
        <translation>Wie Zeiten geschrieben werden: seconds oder clock für 1:16.16 ab einer Minute (Standard seconds).</translation>
    </message>
    <message>
        <source>The caption is shortened to fit the chart.</source>
        <translation>Die Bildunterschrift ist gekürzt, damit sie ins Diagramm passt.</translation>
    </message>
    <message>
        <source>The Trim slider, 1 to 1000 (default 1000), or fit: the axis ends past the bulk of the solves, short of slow outliers.</source>
        <translation>Der Schieberegler „Kürzen“, 1 bis 1000 (Standard 1000), oder fit: die Achse endet hinter der Masse der Solves, vor langsamen Ausreißern.</translation>
    </message>
    <message>
        <source>fit or a whole number from 1 to 1000</source>
        <extracomment>&quot;fit&quot; is the option&apos;s value and stays as it is.</extracomment>
        <translation>fit oder eine ganze Zahl von 1 bis 1000</translation>
    </message>
    <message>
        <source>--output: nothing to draw: no set holds a valid %1</source>
        <translation>--output: nichts zu zeichnen: kein Datensatz enthält ein gültiges %1</translation>
    </message>
    <message>
        <source>Too few solves in the foreground (%1): this comparison needs at least %2.</source>
        <extracomment>Why a comparison is greyed out: %1 is the foreground&apos;s solves, %2 those it needs.</extracomment>
        <translation>Zu wenige Solves im Vordergrund (%1): Dieser Vergleich braucht mindestens %2.</translation>
    </message>
    <message>
        <source>The foreground holds no solves in the month before its latest solve&apos;s month.</source>
        <translation>Der Vordergrund enthält keine Solves im Monat vor dem Monat seines neuesten Solves.</translation>
    </message>
    <message>
        <source>%1: too few solves in %2 (%3): it needs at least %4</source>
        <extracomment>%1 is the option as given, %2 the file, %3 its solves, %4 those the comparison needs.</extracomment>
        <translation>%1: zu wenige Solves in %2 (%3): der Vergleich braucht mindestens %4</translation>
    </message>
    <message>
        <source>--compare month: %1 holds no solves in the month before its latest solve&apos;s</source>
        <translation>--compare month: %1 enthält keine Solves im Monat vor dem seines neuesten Solves</translation>
    </message>
    <message>
        <source>a solve number from 1 to %1, or a date from %2 to %3 written YYYY-MM-DD</source>
        <extracomment>What a field of the Range dialog takes: %1 the last solve number, %2 and %3 dates.</extracomment>
        <translation>eine Solve-Nummer von 1 bis %1 oder ein Datum von %2 bis %3 der Form YYYY-MM-DD</translation>
    </message>
    <message>
        <source>a solve number from 1 to %1</source>
        <extracomment>What a field of the Range dialog takes when no solve has a date.</extracomment>
        <translation>eine Solve-Nummer von 1 bis %1</translation>
    </message>
    <message>
        <source>“%1” is not %2.</source>
        <extracomment>%1 is what was typed, %2 what the field takes.</extracomment>
        <translation>„%1“ ist ungültig, erwartet wird %2.</translation>
    </message>
    <message>
        <source>There is no solve %1: the numbers run from 1 to %2.</source>
        <translation>Es gibt keinen Solve %1: Die Nummern reichen von 1 bis %2.</translation>
    </message>
    <message>
        <source>These solves have no dates: give solve numbers.</source>
        <translation>Diese Solves haben kein Datum: Geben Sie Solve-Nummern an.</translation>
    </message>
    <message>
        <source>No solves yet.</source>
        <translation>Noch keine Solves.</translation>
    </message>
    <message>
        <source>Solves 1 to %1</source>
        <extracomment>The solve numbers the Range dialog can take.</extracomment>
        <translation>Solves 1 bis %1</translation>
    </message>
    <message>
        <source>%1; no dates.</source>
        <extracomment>%1 is &quot;Solves 1 to 3,000&quot;.</extracomment>
        <translation>%1; ohne Datumsangaben.</translation>
    </message>
    <message>
        <source>%1; dates %2 to %3.</source>
        <extracomment>%1 is &quot;Solves 1 to 3,000&quot;, %2 and %3 the first and last day with a solve.</extracomment>
        <translation>%1; Datumsangaben von %2 bis %3.</translation>
    </message>
    <message>
        <source>Give the first solve, the last, or both.</source>
        <translation>Geben Sie den ersten Solve, den letzten oder beide an.</translation>
    </message>
    <message>
        <source>From comes after To.</source>
        <translation>„Von“ liegt nach „Bis“.</translation>
    </message>
    <message>
        <source>No solve lies in that range: the dates run from %1 to %2.</source>
        <translation>Kein Solve liegt in diesem Bereich: Die Datumsangaben reichen von %1 bis %2.</translation>
    </message>
    <message>
        <source>Fit to the Solves</source>
        <extracomment>Sets Trim so that the axis ends just past most solves, short of the slow outliers.</extracomment>
        <translation>An die Solves anpassen</translation>
    </message>
    <message>
        <source>Shown: %1.</source>
        <extracomment>Read by screen readers: %1 is the chart&apos;s caption (&quot;Last 100 solves&quot;, &quot;Newer: solves 121–240; Older: solves 1–120&quot;).</extracomment>
        <translation>Gezeigt: %1.</translation>
    </message>
    <message>
        <source>Singles</source>
        <extracomment>In the caption of a chart whose two sets show different figures: each solve&apos;s own time.</extracomment>
        <translation>Singles</translation>
    </message>
    <message>
        <source>Solves %1–%2</source>
        <extracomment>The caption of a chart of a range of solves: the first and last solve&apos;s numbers.</extracomment>
        <translation>Solves %1–%2</translation>
    </message>
    <message>
        <source>From %1 to %2</source>
        <extracomment>The caption of a chart of a range of solves given by a solve number and a date.</extracomment>
        <translation>Von %1 bis %2</translation>
    </message>
    <message>
        <source>solve %1</source>
        <extracomment>A part of a comparison that holds one solve: its number.</extracomment>
        <translation>Solve %1</translation>
    </message>
    <message>
        <source>From %1</source>
        <extracomment>The caption of a chart of the solves from a date on.</extracomment>
        <translation>Ab %1</translation>
    </message>
    <message>
        <source>From solve %1</source>
        <extracomment>The caption of a chart of the solves from a solve number on.</extracomment>
        <translation>Ab Solve %1</translation>
    </message>
    <message>
        <source>Up to %1</source>
        <extracomment>The caption of a chart of the solves up to a date.</extracomment>
        <translation>Bis %1</translation>
    </message>
    <message>
        <source>Solves 1–%1</source>
        <extracomment>The caption of a chart of the first solves, up to a solve number.</extracomment>
        <translation>Solves 1–%1</translation>
    </message>
    <message>
        <source>The last solve</source>
        <extracomment>The caption of a chart of the one latest solve.</extracomment>
        <translation>Der letzte Solve</translation>
    </message>
    <message numerus="yes">
        <source>Last %n solves</source>
        <translation>
            <numerusform>Letzter %n Solve</numerusform>
            <numerusform>Letzte %n Solves</numerusform>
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
        <translation>Solves %1–%2</translation>
    </message>
    <message>
        <source>Newer: %1</source>
        <translation>Neuere: %1</translation>
    </message>
    <message>
        <source>Older: %1</source>
        <extracomment>The caption&apos;s line for the older part of a comparison, drawn behind.</extracomment>
        <translation>Ältere: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 % (%2 of %3 attempts)</source>
        <extracomment>A share of every attempt at or under a time, DNFs counted: &quot;63.2 % (1,480 of 2,345 attempts)&quot;.</extracomment>
        <translation>
            <numerusform>%1&#x202f;% (%2 von %3 Versuch)</numerusform>
            <numerusform>%1&#x202f;% (%2 von %3 Versuchen)</numerusform>
        </translation>
    </message>
    <message>
        <source>The chart&apos;s size in pixels, at most 30000 a side and 100,000,000 in all (the chart area&apos;s size in a new window).</source>
        <translation>Die Größe des Diagramms in Pixeln, höchstens 30000 je Seite und 100 Millionen insgesamt (ohne Angabe die Größe der Diagrammfläche in einem neuen Fenster).</translation>
    </message>
    <message>
        <source>--%1: &quot;%2&quot; is too large: at most %3</source>
        <translation>--%1: „%2“ ist zu groß: höchstens %3</translation>
    </message>
    <message>
        <source>--phase: the phase is empty; give total, a phase&apos;s number or its name</source>
        <translation>--phase: die Angabe der Phase ist leer; geben Sie total, die Nummer einer Phase oder ihren Namen an</translation>
    </message>
    <message>
        <source>The unfinished read of %1 for the foreground was given up for this one.</source>
        <translation>Das noch nicht abgeschlossene Lesen von %1 für den Vordergrund wurde zugunsten dieses Vorgangs abgebrochen.</translation>
    </message>
    <message>
        <source>The unfinished read of %1 for the background was given up for this one.</source>
        <translation>Das noch nicht abgeschlossene Lesen von %1 für den Hintergrund wurde zugunsten dieses Vorgangs abgebrochen.</translation>
    </message>
    <message>
        <source>Still reading %1 for the foreground.</source>
        <translation>%1 wird noch für den Vordergrund gelesen.</translation>
    </message>
    <message>
        <source>Still reading %1 for the background.</source>
        <translation>%1 wird noch für den Hintergrund gelesen.</translation>
    </message>
    <message>
        <source>--from %1 comes after --to %2, so no solve is between them.</source>
        <translation>--from %1 liegt nach --to %2, daher liegt kein Solve dazwischen.</translation>
    </message>
    <message numerus="yes">
        <source>--from %1 is past the last solve: there are %n.</source>
        <translation>
            <numerusform>--from %1 liegt hinter dem letzten Solve: Es gibt nur %n Solve.</numerusform>
            <numerusform>--from %1 liegt hinter dem letzten Solve: Es gibt nur %n Solves.</numerusform>
        </translation>
    </message>
    <message>
        <source>No solve has a date, so a range of dates holds none of them.</source>
        <translation>Kein Solve hat ein Datum, daher enthält ein Datumsbereich keinen davon.</translation>
    </message>
    <message>
        <source>No solve is dated in that range.</source>
        <translation>Kein Solve ist in diesem Bereich datiert.</translation>
    </message>
    <message>
        <source>No solve is in that range.</source>
        <translation>Kein Solve liegt in diesem Bereich.</translation>
    </message>
    <message>
        <source>The settings file is a folder.</source>
        <translation>Die Einstellungsdatei ist ein Ordner.</translation>
    </message>
    <message>
        <source>The settings file is a device, a pipe or a socket.</source>
        <translation>Die Einstellungsdatei ist ein Gerät, eine Pipe oder ein Socket.</translation>
    </message>
    <message>
        <source>The settings file cannot be read: %1</source>
        <translation>Die Einstellungsdatei kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>Tamberlune: the settings in %1 are not read or stored. %2</source>
        <translation>Tamberlune: Die Einstellungen in %1 werden weder gelesen noch gespeichert. %2</translation>
    </message>
    <message>
        <source>No set holds a solve there, so the chart stays as it was.</source>
        <translation>Kein Datensatz enthält dort einen Solve, daher bleibt das Diagramm unverändert.</translation>
    </message>
    <message>
        <source>No set holds a solve in the chosen range of solves.</source>
        <translation>Kein Datensatz enthält einen Solve im gewählten Solve-Bereich.</translation>
    </message>
    <message>
        <source>No set holds a valid %1 (too few solves, or only DNF averages), so the chart stays as it was.</source>
        <extracomment>%1 is an average&apos;s name, such as ao12.</extracomment>
        <translation>Kein Datensatz enthält eine gültige %1 (zu wenige Solves oder nur DNF-Durchschnitte), daher bleibt das Diagramm unverändert.</translation>
    </message>
    <message>
        <source>No set holds a valid %1 among the chosen solves (too few solves, or only DNF averages).</source>
        <translation>Kein Datensatz enthält unter den gewählten Solves eine gültige %1 (zu wenige Solves oder nur DNF-Durchschnitte).</translation>
    </message>
    <message>
        <source>This is a file of solves read in this run; nothing was written.</source>
        <translation>Dies ist eine Datei mit Solves, die bei diesem Aufruf gelesen wird; nichts wurde geschrieben.</translation>
    </message>
    <message>
        <source>Show how each set changed over time (%1): one curve a group, one block of figures a group.</source>
        <extracomment>%1 lists the option&apos;s values, which stay as they are.</extracomment>
        <translation>Zeigt, wie sich jeder Datensatz über die Zeit verändert hat (%1): eine Kurve je Gruppe, ein Block von Kennzahlen je Gruppe.</translation>
    </message>
    <message>
        <source>--by cannot be combined with --compare</source>
        <translation>--by lässt sich nicht mit --compare kombinieren</translation>
    </message>
    <message>
        <source>Longest streak ≤ %1: %2 (current %3)</source>
        <extracomment>A run of solves in a row at or under the target, as cubers count one.</extracomment>
        <translation>Längste Serie ≤ %1: %2 (aktuell %3)</translation>
    </message>
    <message>
        <source>--by %1: %2 holds no dated solves</source>
        <translation>--by %1: %2 enthält keine datierten Solves</translation>
    </message>
    <message numerus="yes">
        <source>--by %1: %2 holds %n solves without a date; group them by count, as --by 100</source>
        <translation>
            <numerusform>--by %1: %2 enthält %n Solve ohne Datum; gruppieren Sie nach Anzahl, etwa mit --by 100</numerusform>
            <numerusform>--by %1: %2 enthält %n Solves ohne Datum; gruppieren Sie nach Anzahl, etwa mit --by 100</numerusform>
        </translation>
    </message>
    <message>
        <source>Week %1, %2</source>
        <extracomment>An ISO week of solves on the progress chart: %1 its number, %2 its year.</extracomment>
        <translation>Woche %1, %2</translation>
    </message>
    <message>
        <source>%1–%2</source>
        <extracomment>A run of solves on the progress chart by solve number: &quot;101–200&quot;.</extracomment>
        <translation>%1–%2</translation>
    </message>
    <message numerus="yes">
        <source>%n groups with fewer than 5 solves shown as dots</source>
        <translation>
            <numerusform>%n Gruppe mit weniger als 5 Solves als Punkt gezeigt</numerusform>
            <numerusform>%n Gruppen mit weniger als 5 Solves als Punkte gezeigt</numerusform>
        </translation>
    </message>
    <message>
        <source>Every second group shown: enlarge the chart for all</source>
        <translation>Nur jede zweite Gruppe gezeigt: vergrößern Sie das Diagramm für alle</translation>
    </message>
    <message numerus="yes">
        <source>Too small for %n groups: enlarge the chart</source>
        <translation>
            <numerusform>Zu klein für %n Gruppe: vergrößern Sie das Diagramm</numerusform>
            <numerusform>Zu klein für %n Gruppen: vergrößern Sie das Diagramm</numerusform>
        </translation>
    </message>
    <message>
        <source>Tamberlune: how the solves are grouped to show progress could not be stored in %1: %2</source>
        <translation>Tamberlune: Die Gruppierung der Solves für den Fortschritt konnte nicht in %1 gespeichert werden: %2</translation>
    </message>
    <message>
        <source>Progress</source>
        <extracomment>A submenu of the chart: draws each set&apos;s distribution group by group (month by month, say), stacked, to show how the times change.</extracomment>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Off</source>
        <extracomment>In the &quot;Progress&quot; menu: the usual chart, not split into groups.</extracomment>
        <translation>Aus</translation>
    </message>
    <message>
        <source>By Month</source>
        <extracomment>In the &quot;Progress&quot; menu: one curve for each calendar month.</extracomment>
        <translation>Nach Monat</translation>
    </message>
    <message>
        <source>By Week</source>
        <extracomment>In the &quot;Progress&quot; menu: one curve for each week, Monday to Sunday.</extracomment>
        <translation>Nach Woche</translation>
    </message>
    <message>
        <source>Every %1 Solves</source>
        <extracomment>In the &quot;Progress&quot; menu: one curve for each run of %1 solves in solve order; %1 is 100 or 1 000, written as the language groups counts.</extracomment>
        <translation>Alle %1 Solves</translation>
    </message>
    <message>
        <source>No solve of these sets has a date.</source>
        <extracomment>A tool tip of &quot;By Month&quot; and &quot;By Week&quot; when they cannot be chosen.</extracomment>
        <translation>Kein Solve dieser Datensätze hat ein Datum.</translation>
    </message>
    <message numerus="yes">
        <source>A progress chart of %n groups, the oldest at the top.</source>
        <extracomment>Read by screen readers: the chart shows one stacked curve per group of solves.</extracomment>
        <translation>
            <numerusform>Ein Fortschrittsdiagramm aus %n Gruppe, die älteste oben.</numerusform>
            <numerusform>Ein Fortschrittsdiagramm aus %n Gruppen, die älteste oben.</numerusform>
        </translation>
    </message>
    <message>
        <source>By month</source>
        <extracomment>The caption of the progress chart: one ridge for each calendar month.</extracomment>
        <translation>Nach Monat</translation>
    </message>
    <message>
        <source>By week</source>
        <extracomment>The caption of the progress chart: one ridge for each week.</extracomment>
        <translation>Nach Woche</translation>
    </message>
    <message>
        <source>Every %1 solves</source>
        <extracomment>The caption of the progress chart: one ridge for each run of %1 solves (100 or 1 000, written as the language groups counts).</extracomment>
        <translation>Alle %1 Solves</translation>
    </message>
    <message>
        <source>Longest streak ≤ %1</source>
        <extracomment>Session Details: the most attempts in a row at or under the target (%1, a time); a DNF ends a run.</extracomment>
        <translation>Längste Serie ≤ %1</translation>
    </message>
    <message>
        <source>Current streak</source>
        <extracomment>Session Details: the attempts in a row at or under the target up to the last one.</extracomment>
        <translation>Aktuelle Serie</translation>
    </message>
    <message>
        <source>Streak %1 · now %2</source>
        <extracomment>Under a set&apos;s share in the target&apos;s label: the longest run of solves in a row at or under the target (%1) and the run up to the last solve (%2). Keep it short.</extracomment>
        <translation>Serie %1 · jetzt %2</translation>
    </message>
</context>
</TS>
