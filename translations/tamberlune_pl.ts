<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>TimesDistributionDialog</name>
    <message>
        <source>Foreground</source>
        <translation>Pierwszy plan</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Tło</translation>
    </message>
    <message>
        <source>No times pasted yet.</source>
        <translation>Nie wklejono jeszcze żadnych czasów.</translation>
    </message>
    <message>
        <source>Solve time distribution chart</source>
        <translation>Wykres rozkładu czasów ułożeń</translation>
    </message>
    <message>
        <source>Choose the main chart color</source>
        <translation>Wybierz główny kolor wykresu</translation>
    </message>
    <message>
        <source>Choose the secondary chart color</source>
        <translation>Wybierz drugi kolor wykresu</translation>
    </message>
    <message>
        <source>Tamberlune</source>
        <translation>Tamberlune</translation>
    </message>
    <message>
        <source>Chart Title</source>
        <translation>Tytuł wykresu</translation>
    </message>
    <message>
        <source>Detail</source>
        <extracomment>The slider&apos;s label: how finely the curve follows the single times, from a smooth hill to a spike per solve. A level, not a &quot;Details&quot; button.</extracomment>
        <translation>Szczegółowość</translation>
    </message>
    <message>
        <source>Trim</source>
        <extracomment>The slider&apos;s label: cuts the slowest times (outliers) off the chart. A verb or noun for cutting off, the same word as in the slider&apos;s tool tip.</extracomment>
        <translation>Przycięcie</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Trim slow results:&lt;/span&gt;&lt;/p&gt;&lt;p&gt;Remove outliers on the slow end of the distribution&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Przytnij wolne wyniki:&lt;/span&gt;&lt;/p&gt;&lt;p&gt;Usuwa wartości odstające z wolnego końca rozkładu&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Computes typical statistics on the distributions. The MoXAO5 splits the data sequentially and computes strict AO5 values, and then averages them together.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Oblicza typowe statystyki rozkładów. MoXAO5 dzieli dane po kolei, oblicza ścisłe wartości AO5, a następnie je uśrednia.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Show Stats</source>
        <translation>Pokaż statystyki</translation>
    </message>
    <message>
        <source>Paste data</source>
        <translation>Wklej dane</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Change color of the foreground distribution&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Zmień kolor rozkładu na pierwszym planie&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Kolor</translation>
    </message>
    <message>
        <source>Quartiles</source>
        <translation>Kwartyle</translation>
    </message>
    <message>
        <source>Paste 2nd Data</source>
        <extracomment>Pastes the second data set: a set of solve times drawn behind the first for comparison. Write &quot;2nd&quot; the way every other text of the language does.</extracomment>
        <translation>Wklej 2. zestaw</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Change color of the background distribution&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Zmień kolor rozkładu w tle&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Copy current screenshot to clipboard. Then paste it in your favorite software, discord, or other digital content processor that accepts images. Note: data is raster and depends on the resolution of the current screen and window size.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Kopiuje bieżący obraz do schowka. Potem wklej go w ulubionym programie, na Discordzie lub w innej aplikacji, która przyjmuje obrazy. Uwaga: obraz jest rastrowy i zależy od rozdzielczości bieżącego ekranu oraz rozmiaru okna.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>To Clipboard</source>
        <translation>Do schowka</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Save current image to disk. Note that size is dependent on screen resolution and window size.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Zapisuje bieżący obraz na dysku. Rozmiar zależy od rozdzielczości ekranu i rozmiaru okna.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Najlepszy</translation>
    </message>
    <message>
        <source>Worst</source>
        <translation>Najgorszy</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Średnia</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>Mediana</translation>
    </message>
    <message>
        <source>MoXAo5</source>
        <translation>MoXAo5</translation>
    </message>
    <message>
        <source>Save chart to disk</source>
        <translation>Zapisz wykres na dysku</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 już istnieje.
Czy chcesz go zastąpić?</translation>
    </message>
    <message>
        <source>The chart could not be saved to %1:
%2</source>
        <translation>Nie udało się zapisać wykresu w %1:
%2</translation>
    </message>
    <message>
        <source>Draw the chart into FILE (.png, .svg or .pdf) and exit.</source>
        <translation>Rysuje wykres do pliku FILE (.png, .svg lub .pdf) i kończy działanie.</translation>
    </message>
    <message>
        <source>Print the statistics panel&apos;s rows to standard output and exit.</source>
        <translation>Wypisuje wiersze panelu statystyk na standardowe wyjście i kończy działanie.</translation>
    </message>
    <message>
        <source>The chart&apos;s title (none unless given).</source>
        <translation>Tytuł wykresu (domyślnie brak).</translation>
    </message>
    <message>
        <source>Leave the statistics panel out of the chart.</source>
        <translation>Pomija panel statystyk na wykresie.</translation>
    </message>
    <message>
        <source>The session to read from the first file, by name or number.</source>
        <extracomment>A session as cubing timers name it: one named list of solves in the timer&apos;s file, such as one per puzzle. &quot;session&quot; in the option name stays English.</extracomment>
        <translation>Sesja do wczytania z pierwszego pliku, według nazwy lub numeru.</translation>
    </message>
    <message>
        <source>The session to read from the second file.</source>
        <translation>Sesja do wczytania z drugiego pliku.</translation>
    </message>
    <message>
        <source>Charts the distribution of solve times. Without --output, --print-stats or --json the window opens, with the files loaded.</source>
        <translation>Rysuje wykres rozkładu czasów ułożeń. Bez --output, --print-stats ani --json otwiera się okno z wczytanymi plikami.</translation>
    </message>
    <message>
        <source>Solve times: a file, or - for standard input.</source>
        <translation>Czasy ułożeń: plik lub - dla standardowego wejścia.</translation>
    </message>
    <message>
        <source>The second data set, drawn behind the first.</source>
        <translation>Drugi zestaw danych, rysowany za pierwszym.</translation>
    </message>
    <message>
        <source>--%1: &quot;%2&quot; is not %3</source>
        <translation>--%1: „%2” to nie %3</translation>
    </message>
    <message>
        <source>standard input (-) can be read only once</source>
        <translation>standardowe wejście (-) można wczytać tylko raz</translation>
    </message>
    <message>
        <source>a data file name is empty</source>
        <translation>nazwa pliku danych jest pusta</translation>
    </message>
    <message>
        <source>--session needs a data file</source>
        <translation>--session wymaga pliku danych</translation>
    </message>
    <message>
        <source>--second-session needs a second data file</source>
        <translation>--second-session wymaga drugiego pliku danych</translation>
    </message>
    <message>
        <source>--%1 needs --output or --print-stats</source>
        <translation>--%1 wymaga --output lub --print-stats</translation>
    </message>
    <message>
        <source>no data file given (a file, or - for standard input)</source>
        <translation>nie podano pliku danych (plik lub - dla standardowego wejścia)</translation>
    </message>
    <message>
        <source>--output: the file name is empty</source>
        <translation>--output: nazwa pliku jest pusta</translation>
    </message>
    <message>
        <source>--output: &quot;%1&quot; does not end in .png, .svg or .pdf</source>
        <translation>--output: „%1” nie kończy się na .png, .svg ani .pdf</translation>
    </message>
    <message>
        <source>a whole number from 0 to 999</source>
        <translation>liczba całkowita od 0 do 999</translation>
    </message>
    <message>
        <source>main, second, both or none</source>
        <translation>jedno z: main, second, both, none</translation>
    </message>
    <message>
        <source>a colour written #RRGGBB</source>
        <translation>kolor w zapisie #RRGGBB</translation>
    </message>
    <message>
        <source>a number above 0 and at most 16</source>
        <translation>liczba większa od 0 i nie większa niż 16</translation>
    </message>
    <message>
        <source>a size written WIDTHxHEIGHT, such as 800x400</source>
        <translation>rozmiar w zapisie SZEROKOŚĆxWYSOKOŚĆ, np. 800x400</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>standardowe wejście</translation>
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
        <translation>%1: nie zawiera czasów ułożeń</translation>
    </message>
    <message>
        <source>25%</source>
        <translation>25%</translation>
    </message>
    <message>
        <source>50%</source>
        <translation>50%</translation>
    </message>
    <message>
        <source>75%</source>
        <translation>75%</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Obraz PNG (*.png)</translation>
    </message>
    <message>
        <source>SVG image (*.svg)</source>
        <translation>Obraz SVG (*.svg)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>Dokument PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation>Nie udało się zapisać pliku.</translation>
    </message>
    <message>
        <source>The chart has no area to draw.</source>
        <translation>Wykres nie ma obszaru do rysowania.</translation>
    </message>
    <message>
        <source>The chart could not be drawn.</source>
        <translation>Nie udało się narysować wykresu.</translation>
    </message>
    <message>
        <source>Copy Image</source>
        <translation>Kopiuj obraz</translation>
    </message>
    <message>
        <source>Copy Image at 2×</source>
        <translation>Kopiuj obraz w skali 2×</translation>
    </message>
    <message>
        <source>Save As…</source>
        <translation>Zapisz jako…</translation>
    </message>
    <message>
        <source>Save at 2×…</source>
        <translation>Zapisz w skali 2×…</translation>
    </message>
    <message>
        <source>CubeTime JSON</source>
        <translation>CubeTime JSON</translation>
    </message>
    <message>
        <source>csTimer backup</source>
        <translation>Kopia zapasowa csTimer</translation>
    </message>
    <message>
        <source>CubeDesk data export</source>
        <translation>Eksport danych CubeDesk</translation>
    </message>
    <message>
        <source>This is a database file (DCTimer), not a file of solve times this program reads.</source>
        <translation>To plik bazy danych (DCTimer), a nie plik z czasami ułożeń obsługiwany przez ten program.</translation>
    </message>
    <message>
        <source>This is a binary file, not a text of solve times.</source>
        <translation>To plik binarny, a nie tekst z czasami ułożeń.</translation>
    </message>
    <message>
        <source>The file cannot be read: %1.</source>
        <translation>Nie można odczytać pliku: %1.</translation>
    </message>
    <message>
        <source>Standard input cannot be read.</source>
        <translation>Nie można odczytać standardowego wejścia.</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>Plik nie istnieje.</translation>
    </message>
    <message>
        <source>This is a folder, not a file.</source>
        <translation>To folder, a nie plik.</translation>
    </message>
    <message>
        <source>The file is larger than 1 GiB.</source>
        <translation>Plik jest większy niż 1 GiB.</translation>
    </message>
    <message>
        <source>The file holds no set of solves.</source>
        <extracomment>A set of solves is one list of times in a timer&apos;s file (a session, an event); use the same word as for the chart&apos;s two data sets.</extracomment>
        <translation>Plik nie zawiera żadnego zestawu ułożeń.</translation>
    </message>
    <message>
        <source>No set is called &quot;%1&quot;; the file holds:</source>
        <translation>Żaden zestaw nie nazywa się „%1”; plik zawiera:</translation>
    </message>
    <message>
        <source>1 solve</source>
        <translation>1 ułożenie</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>The caption of a chart of the solves between two dates.
----------
A part of a comparison by month: the first and last day it holds solves of.
----------
The days of a set&apos;s first and last solve.</extracomment>
        <translation>od %1 do %2</translation>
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
        <translation>Kopia zapasowa Cubic Timer</translation>
    </message>
    <message>
        <source>Twisty Timer backup</source>
        <translation>Kopia zapasowa Twisty Timer</translation>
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
        <translation>Tabela</translation>
    </message>
    <message>
        <source>csTimer statistics</source>
        <translation>Statystyki csTimer</translation>
    </message>
    <message>
        <source>CubeTime text</source>
        <translation>Tekst CubeTime</translation>
    </message>
    <message>
        <source>CubeDesk text</source>
        <translation>Tekst CubeDesk</translation>
    </message>
    <message>
        <source>Cubic Timer export</source>
        <translation>Eksport Cubic Timer</translation>
    </message>
    <message>
        <source>Twisty Timer export</source>
        <translation>Eksport Twisty Timer</translation>
    </message>
    <message>
        <source>DCTimer export</source>
        <translation>Eksport DCTimer</translation>
    </message>
    <message>
        <source>Plain list</source>
        <translation>Zwykła lista</translation>
    </message>
    <message>
        <source>Target %1.</source>
        <translation>Cel %1.</translation>
    </message>
    <message>
        <source>%1: %2 at or below it.</source>
        <extracomment>Read by screen readers after &quot;Target %1.&quot;. %1 is &quot;Foreground&quot; or &quot;Background&quot;, %2 the share of its solves at or below the target time, as &quot;42.9 % (3 of 7)&quot;; &quot;it&quot; is the target time.</extracomment>
        <translation>%1: %2 w tym czasie lub szybciej.</translation>
    </message>
    <message>
        <source>A goal time in seconds, drawn as a line with each set&apos;s share at or below it; --print-stats prints the shares too.</source>
        <translation>Czas docelowy w sekundach, rysowany jako linia z udziałem każdego zestawu w tym czasie lub szybciej; --print-stats wypisuje też udziały.</translation>
    </message>
    <message>
        <source>a number of seconds above 0</source>
        <translation>liczba sekund większa od 0</translation>
    </message>
    <message>
        <source>≤ %1: %2</source>
        <translation>≤ %1: %2</translation>
    </message>
    <message>
        <source>Set Target Time</source>
        <translation>Ustaw czas docelowy</translation>
    </message>
    <message>
        <source>Target time in seconds:</source>
        <translation>Czas docelowy w sekundach:</translation>
    </message>
    <message>
        <source>Set Target Time…</source>
        <extracomment>&quot;Set&quot; is the verb: asks for a goal time and draws it as a line on the chart.</extracomment>
        <translation>Ustaw czas docelowy…</translation>
    </message>
    <message>
        <source>Remove Target Line</source>
        <translation>Usuń linię celu</translation>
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
        <translation>Cel %1</translation>
    </message>
    <message>
        <source>Choose a set of solves</source>
        <translation>Wybierz zestaw ułożeń</translation>
    </message>
    <message>
        <source>Timer files (*.txt *.csv *.tsv *.json);;All files (*)</source>
        <translation>Pliki timerów (*.txt *.csv *.tsv *.json);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>No solve times found: the set is now empty.</source>
        <translation>Nie znaleziono czasów ułożeń: zestaw jest teraz pusty.</translation>
    </message>
    <message numerus="yes">
        <source>DNF left out: %n</source>
        <translation>
            <numerusform>Pominięte DNF: %n</numerusform>
            <numerusform>Pominięte DNF: %n</numerusform>
            <numerusform>Pominięte DNF: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Entries skipped: %n</source>
        <translation>
            <numerusform>Pominięte wpisy: %n</numerusform>
            <numerusform>Pominięte wpisy: %n</numerusform>
            <numerusform>Pominięte wpisy: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>The clipboard holds no text or file.</source>
        <translation>Schowek nie zawiera tekstu ani pliku.</translation>
    </message>
    <message>
        <source>Open data</source>
        <translation>Otwórz dane</translation>
    </message>
    <message>
        <source>Open 2nd data</source>
        <translation>Otwórz 2. zestaw</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read.</source>
        <translation>Nie można odczytać „%1”.</translation>
    </message>
    <message>
        <source>The text cannot be read.</source>
        <translation>Nie można odczytać tekstu.</translation>
    </message>
    <message>
        <source>Nothing loaded</source>
        <translation>Nic nie wczytano</translation>
    </message>
    <message>
        <source>%1
%2
Both data sets are as they were.</source>
        <translation>%1
%2
Oba zestawy pozostały bez zmian.</translation>
    </message>
    <message numerus="yes">
        <source>Solves read: %n</source>
        <translation>
            <numerusform>Wczytane ułożenia: %n</numerusform>
            <numerusform>Wczytane ułożenia: %n</numerusform>
            <numerusform>Wczytane ułożenia: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>The title is shortened to fit the chart.</source>
        <translation>Tytuł jest skrócony, aby zmieścił się na wykresie.</translation>
    </message>
    <message>
        <source>The target&apos;s label shows the shares without counts.</source>
        <translation>Etykieta celu pokazuje udziały bez liczb.</translation>
    </message>
    <message>
        <source>The target&apos;s label is left out.</source>
        <translation>Etykieta celu jest pominięta.</translation>
    </message>
    <message>
        <source>The statistics panel is left out.</source>
        <translation>Panel statystyk jest pominięty.</translation>
    </message>
    <message>
        <source>The foreground&apos;s quartile labels are left out.</source>
        <translation>Etykiety kwartyli pierwszego planu są pominięte.</translation>
    </message>
    <message>
        <source>The background&apos;s quartile labels are left out.</source>
        <translation>Etykiety kwartyli tła są pominięte.</translation>
    </message>
    <message>
        <source>Too small for everything:</source>
        <extracomment>Read by screen readers before the list of what the chart left out.</extracomment>
        <translation>Za mało miejsca na wszystko:</translation>
    </message>
    <message>
        <source>Paste times, drop a timer&apos;s file here, or press Ctrl+O</source>
        <translation>Wklej czasy, upuść tutaj plik timera lub naciśnij Ctrl+O</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Times read as milliseconds</source>
        <translation>Czasy odczytane jako milisekundy</translation>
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
        <translation>Inne</translation>
    </message>
    <message>
        <source>%1 One-Handed</source>
        <translation>%1 jedną ręką</translation>
    </message>
    <message>
        <source>%1 Blindfolded</source>
        <translation>%1 bez patrzenia</translation>
    </message>
    <message>
        <source>%1 Fewest Moves</source>
        <translation>%1 najmniejsza liczba ruchów</translation>
    </message>
    <message>
        <source>%1 Multi-Blind</source>
        <translation>%1 wiele kostek bez patrzenia</translation>
    </message>
    <message>
        <source>This is an OpenDocument spreadsheet: save it as CSV and open that.</source>
        <translation>To arkusz OpenDocument: zapisz go jako CSV i otwórz ten plik.</translation>
    </message>
    <message>
        <source>This is an Excel workbook: save it as CSV and open that.</source>
        <translation>To skoroszyt Excela: zapisz go jako CSV i otwórz ten plik.</translation>
    </message>
    <message>
        <source>This is a Numbers spreadsheet: export it as CSV and open that.</source>
        <translation>To arkusz Numbers: wyeksportuj go jako CSV i otwórz ten plik.</translation>
    </message>
    <message>
        <source>Several sets are called &quot;%1&quot;; choose one by its number:</source>
        <translation>Kilka zestawów nazywa się „%1”; wybierz jeden po numerze:</translation>
    </message>
    <message>
        <source>This file is a %1 with no solves.</source>
        <translation>Ten plik (%1) nie zawiera ułożeń.</translation>
    </message>
    <message>
        <source>a comma or a closing bracket is missing</source>
        <translation>brakuje przecinka lub nawiasu zamykającego</translation>
    </message>
    <message>
        <source>a comma or colon is missing</source>
        <translation>brakuje przecinka lub dwukropka</translation>
    </message>
    <message>
        <source>a text in quotes is not closed or not valid</source>
        <translation>tekst w cudzysłowie nie jest zamknięty lub jest nieprawidłowy</translation>
    </message>
    <message>
        <source>more follows after the end of the JSON</source>
        <translation>po końcu JSON jest jeszcze treść</translation>
    </message>
    <message>
        <source>it is nested too deeply or too large</source>
        <translation>jest zbyt głęboko zagnieżdżony lub zbyt duży</translation>
    </message>
    <message>
        <source>a value is not valid</source>
        <translation>wartość jest nieprawidłowa</translation>
    </message>
    <message>
        <source>The JSON is broken.</source>
        <translation>JSON jest nieprawidłowy.</translation>
    </message>
    <message>
        <source>The JSON is broken at line %1, column %2: %3.</source>
        <translation>JSON jest nieprawidłowy w wierszu %1, kolumnie %2: %3.</translation>
    </message>
    <message>
        <source>Cubeast CSV</source>
        <translation>CSV Cubeast</translation>
    </message>
    <message>
        <source>standard output cannot be written: %1</source>
        <translation>nie można pisać na standardowe wyjście: %1</translation>
    </message>
    <message>
        <source>the write failed</source>
        <translation>zapis się nie powiódł</translation>
    </message>
    <message>
        <source>--size and --scale: the image would be %1x%2 pixels, less than 1 pixel a side</source>
        <translation>--size i --scale: obraz miałby %1x%2 pikseli, mniej niż 1 piksel na bok</translation>
    </message>
    <message>
        <source>unknown option: --%1</source>
        <translation>nieznana opcja: --%1</translation>
    </message>
    <message>
        <source>--target: &quot;%1&quot; rounds to 0.00 s; the target is kept to the hundredth and has to be at least 0.01</source>
        <translation>--target: „%1” zaokrągla się do 0.00 s; cel jest zapisywany z dokładnością do setnych i musi wynosić co najmniej 0.01</translation>
    </message>
    <message>
        <source>--size: &quot;%1&quot; is too large: at most %2 pixels a side</source>
        <translation>--size: „%1” jest za duży: najwyżej %2 pikseli na bok</translation>
    </message>
    <message>
        <source>%1: standard input is closed</source>
        <translation>%1: standardowe wejście jest zamknięte</translation>
    </message>
    <message numerus="yes">
        <source>The file holds %Ln sets of solves. Type to find one by its name, event or number.</source>
        <translation>
            <numerusform>Plik zawiera %Ln zestaw ułożeń. Pisz, aby znaleźć zestaw po nazwie, konkurencji lub numerze.</numerusform>
            <numerusform>Plik zawiera %Ln zestawy ułożeń. Pisz, aby znaleźć zestaw po nazwie, konkurencji lub numerze.</numerusform>
            <numerusform>Plik zawiera %Ln zestawów ułożeń. Pisz, aby znaleźć zestaw po nazwie, konkurencji lub numerze.</numerusform>
        </translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtr</translation>
    </message>
    <message>
        <source>Filter the sets</source>
        <translation>Filtruj zestawy</translation>
    </message>
    <message>
        <source>Sets of solves</source>
        <translation>Zestawy ułożeń</translation>
    </message>
    <message>
        <source>Reading %1…</source>
        <translation>Wczytywanie %1…</translation>
    </message>
    <message>
        <source>Waiting for the data of %1…</source>
        <translation>Oczekiwanie na dane z %1…</translation>
    </message>
    <message>
        <source>The name leads into a loop of symbolic links; nothing was written.</source>
        <translation>Nazwa prowadzi w pętlę dowiązań symbolicznych; nic nie zapisano.</translation>
    </message>
    <message>
        <source>This is a folder, not a file; nothing was written.</source>
        <translation>To jest folder, a nie plik; nic nie zapisano.</translation>
    </message>
    <message>
        <source>This is a device, a pipe or a socket, not a regular file; nothing was written.</source>
        <translation>To jest urządzenie, potok lub gniazdo, a nie zwykły plik; nic nie zapisano.</translation>
    </message>
    <message>
        <source>The name leads into a loop of symbolic links.</source>
        <translation>Nazwa prowadzi w pętlę dowiązań symbolicznych.</translation>
    </message>
    <message>
        <source>A folder on the way to the file may not be searched (no permission).</source>
        <translation>Folderu na drodze do pliku nie wolno przeszukiwać (brak uprawnień).</translation>
    </message>
    <message>
        <source>A part of the path is a file, not a folder.</source>
        <translation>Część ścieżki jest plikiem, a nie folderem.</translation>
    </message>
    <message numerus="yes">
        <source>Of them, times of 0 or less: %n</source>
        <translation>
            <numerusform>W tym czasy równe 0 lub mniejsze: %n</numerusform>
            <numerusform>W tym czasy równe 0 lub mniejsze: %n</numerusform>
            <numerusform>W tym czasy równe 0 lub mniejsze: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 lub %2</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Plik jest pusty.</translation>
    </message>
    <message>
        <source>The file holds no solve times.</source>
        <translation>Plik nie zawiera czasów ułożeń.</translation>
    </message>
    <message>
        <source>This is binary data, not a text of solve times.</source>
        <translation>To dane binarne, a nie tekst z czasami ułożeń.</translation>
    </message>
    <message>
        <source>This JSON is not a timer file this program reads (%1).</source>
        <translation>Ten JSON nie jest plikiem timera obsługiwanym przez ten program (%1).</translation>
    </message>
    <message>
        <source>%1: 1 solve time, median %2 s.</source>
        <extracomment>Read by screen readers. %1 is &quot;Foreground&quot; or &quot;Background&quot; (the data set), %2 the median of its one solve time in seconds.</extracomment>
        <translation>%1: 1 czas ułożenia, mediana %2 s.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n solve times, median %2 s.</source>
        <translation>
            <numerusform>%1: %n czas ułożenia, mediana %2 s.</numerusform>
            <numerusform>%1: %n czasy ułożeń, mediana %2 s.</numerusform>
            <numerusform>%1: %n czasów ułożeń, mediana %2 s.</numerusform>
        </translation>
    </message>
    <message>
        <source>--size and --scale: %1x%2 pixels is more than an image can hold here (at most %3 a side, %L4 pixels in all)</source>
        <translation>--size i --scale: %1x%2 pikseli to więcej, niż może tu pomieścić obraz (najwyżej %3 na bok, łącznie %L4 pikseli)</translation>
    </message>
    <message>
        <source>The text holds no set of solves.</source>
        <translation>Tekst nie zawiera żadnego zestawu ułożeń.</translation>
    </message>
    <message>
        <source>The folder of the settings file cannot be created.</source>
        <translation>Nie można utworzyć folderu pliku ustawień.</translation>
    </message>
    <message>
        <source>The settings file&apos;s lock file is in use or cannot be removed.</source>
        <translation>Plik blokady pliku ustawień jest w użyciu lub nie można go usunąć.</translation>
    </message>
    <message>
        <source>The settings file&apos;s lock file cannot be created.</source>
        <translation>Nie można utworzyć pliku blokady pliku ustawień.</translation>
    </message>
    <message>
        <source>The settings file cannot be written.</source>
        <translation>Nie można zapisać pliku ustawień.</translation>
    </message>
    <message>
        <source>Tamberlune: the chart title could not be stored in %1. %2</source>
        <translation>Tamberlune: nie udało się zapisać tytułu wykresu w %1. %2</translation>
    </message>
    <message>
        <source>Tamberlune: the target time could not be stored in %1. %2</source>
        <translation>Tamberlune: nie udało się zapisać czasu docelowego w %1. %2</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The title drawn above the chart.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Tytuł wyświetlany nad wykresem.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Level of detail:&lt;/span&gt;&lt;/p&gt;&lt;p&gt;A multiplier on the variance of the current samples, from which the Gaussian kernel of the density estimate is computed. In practice it narrows or widens the &amp;quot;width&amp;quot; of each data point, so the curve comes out sharper or smoother. &lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;At one extreme every single time makes a spike of its own; at the other the curve is a formless blob. A value in between is the best way to &amp;quot;scout for structure&amp;quot; in the data. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Poziom szczegółowości:&lt;/span&gt;&lt;/p&gt;&lt;p&gt;Mnożnik wariancji bieżących próbek, z którego oblicza się jądro gaussowskie estymacji gęstości. W praktyce zwęża lub poszerza „szerokość” każdego punktu danych, więc krzywa wychodzi ostrzejsza lub gładsza. &lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;Na jednym krańcu każdy pojedynczy czas tworzy osobny szpic, na drugim krzywa jest bezkształtną plamą. Wartość pośrodku to najlepszy sposób, by „wypatrzyć strukturę” w danych. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Draws the 25%, 50% and 75% cumulative lines (the value is the share of the area under the curve, which adds up to 100%). At a high level of detail (very jagged lines and spikes) these lines are unreliable.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Rysuje linie skumulowane 25%, 50% i 75% (wartość to udział w polu pod krzywą, które sumuje się do 100%). Przy wysokim poziomie szczegółowości (bardzo poszarpane linie i szpice) te linie są mało wiarygodne.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message numerus="yes">
        <source>%n solves</source>
        <translation>
            <numerusform>%n ułożenie</numerusform>
            <numerusform>%n ułożenia</numerusform>
            <numerusform>%n ułożeń</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The statistics panel shows %1 of its %n rows.</source>
        <extracomment>Read by screen readers. %n is how many rows the panel has, %1 how many of them fit.</extracomment>
        <translation>
            <numerusform>Panel statystyk pokazuje %1 z %n wiersza.</numerusform>
            <numerusform>Panel statystyk pokazuje %1 z %n wierszy.</numerusform>
            <numerusform>Panel statystyk pokazuje %1 z %n wierszy.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n data files given; at most two can be charted.</source>
        <translation>
            <numerusform>Podano %n plik danych; na wykresie zmieszczą się najwyżej dwa.</numerusform>
            <numerusform>Podano %n pliki danych; na wykresie zmieszczą się najwyżej dwa.</numerusform>
            <numerusform>Podano %n plików danych; na wykresie zmieszczą się najwyżej dwa.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <extracomment>Closes a list of sets cut short: %n more are not listed.</extracomment>
        <translation>
            <numerusform>i jeszcze %n</numerusform>
            <numerusform>i jeszcze %n</numerusform>
            <numerusform>i jeszcze %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The file holds %n sets of solves; choose one:</source>
        <translation>
            <numerusform>Plik zawiera %n zestaw ułożeń; wybierz jeden:</numerusform>
            <numerusform>Plik zawiera %n zestawy ułożeń; wybierz jeden:</numerusform>
            <numerusform>Plik zawiera %n zestawów ułożeń; wybierz jeden:</numerusform>
        </translation>
    </message>
    <message>
        <source>What the second data set shows, when not what --show says.</source>
        <translation>Co pokazuje drugi zestaw danych, jeśli nie to, co --show.</translation>
    </message>
    <message>
        <source>One phase of each solve instead of its total: total, its number, or its name (such as Cross or F2L).</source>
        <translation>Jedna faza każdego ułożenia zamiast całości: total, jej numer lub nazwa (np. Cross albo F2L).</translation>
    </message>
    <message>
        <source>Only the last N solves of each set.</source>
        <translation>Tylko ostatnie N ułożeń każdego zestawu.</translation>
    </message>
    <message>
        <source>Only the solves from this one on: a solve number, or a date written YYYY-MM-DD.</source>
        <translation>Tylko ułożenia od tego: numer ułożenia lub data w postaci YYYY-MM-DD.</translation>
    </message>
    <message>
        <source>Only the solves up to this one: a solve number or a date.</source>
        <translation>Tylko ułożenia do tego: numer ułożenia lub data.</translation>
    </message>
    <message>
        <source>Compare one file with itself (%1): the newer part is drawn in front, the older behind.</source>
        <extracomment>%1 lists the option&apos;s values, which stay as they are.</extracomment>
        <translation>Porównuje plik z nim samym (%1): nowsza część z przodu, starsza z tyłu.</translation>
    </message>
    <message>
        <source>single, mo3, ao5, ao12, ao50 or ao100</source>
        <translation>single, mo3, ao5, ao12, ao50 lub ao100</translation>
    </message>
    <message>
        <source>--second-show needs a second data file</source>
        <translation>--second-show wymaga drugiego pliku danych</translation>
    </message>
    <message>
        <source>a whole number from 1 up</source>
        <translation>liczba całkowita od 1 wzwyż</translation>
    </message>
    <message>
        <source>a solve number, or a date written YYYY-MM-DD</source>
        <translation>numer ułożenia lub data w postaci YYYY-MM-DD</translation>
    </message>
    <message>
        <source>one of %1</source>
        <extracomment>%1 lists the option&apos;s values, which stay as they are.</extracomment>
        <translation>jedno z %1</translation>
    </message>
    <message>
        <source>--compare takes one data file, not two</source>
        <translation>--compare przyjmuje jeden plik danych, nie dwa</translation>
    </message>
    <message>
        <source>--compare cannot be combined with --last, --from or --to</source>
        <translation>--compare nie łączy się z --last, --from ani --to</translation>
    </message>
    <message>
        <source>--details needs --print-stats</source>
        <translation>--details wymaga --print-stats</translation>
    </message>
    <message>
        <source>--compare month: %1 holds no dated solves</source>
        <translation>--compare month: %1 nie zawiera ułożeń z datą</translation>
    </message>
    <message>
        <source>--phase: %1 has no phase &quot;%2&quot;</source>
        <translation>--phase: %1 nie ma fazy „%2”</translation>
    </message>
    <message>
        <source>Solves</source>
        <extracomment>The session&apos;s details: how many attempts it holds, DNFs included.</extracomment>
        <translation>Ułożenia</translation>
    </message>
    <message>
        <source>Mean</source>
        <extracomment>The session&apos;s details: the plain mean of the valid singles.</extracomment>
        <translation>Średnia arytmetyczna</translation>
    </message>
    <message>
        <source>Best %1</source>
        <extracomment>%1 is an average&apos;s name such as ao5 or mo3, which stays as it is.</extracomment>
        <translation>Najlepsza %1</translation>
    </message>
    <message>
        <source>Current %1</source>
        <extracomment>The session&apos;s details: the latest average; %1 is its name such as ao5.</extracomment>
        <translation>Bieżąca %1</translation>
    </message>
    <message>
        <source>Session Details</source>
        <translation>Informacje o sesji</translation>
    </message>
    <message>
        <source>Copy</source>
        <extracomment>Copies the session&apos;s details as text.</extracomment>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Tamberlune: what the curves show could not be stored in %1: %2</source>
        <translation>Tamberlune: nie udało się zapisać w %1, co pokazują krzywe: %2</translation>
    </message>
    <message>
        <source>Range of Solves</source>
        <translation>Zakres ułożeń</translation>
    </message>
    <message>
        <source>1, or YYYY-MM-DD</source>
        <extracomment>A solve number or a date; &quot;YYYY-MM-DD&quot; is the date&apos;s form and stays as it is.</extracomment>
        <translation>1 lub YYYY-MM-DD</translation>
    </message>
    <message>
        <source>From:</source>
        <extracomment>The first solve of a range of solves: a solve number or a date.</extracomment>
        <translation>Od:</translation>
    </message>
    <message>
        <source>To:</source>
        <extracomment>The last solve of a range of solves: a solve number or a date.</extracomment>
        <translation>Do:</translation>
    </message>
    <message>
        <source>no solves</source>
        <extracomment>What a data set holds after a comparison split the foreground.
----------
A set of solves in a timer&apos;s file that holds none.</extracomment>
        <translation>brak ułożeń</translation>
    </message>
    <message numerus="yes">
        <source>solves %1–%2 (%n solves)</source>
        <extracomment>What a data set holds after a comparison: the first and last solve&apos;s numbers.</extracomment>
        <translation>
            <numerusform>ułożenia %1–%2 (%n ułożenie)</numerusform>
            <numerusform>ułożenia %1–%2 (%n ułożenia)</numerusform>
            <numerusform>ułożenia %1–%2 (%n ułożeń)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2 to %3</source>
        <extracomment>%1 is what the set holds (&quot;solves 1–200 (200 solves)&quot;), %2 and %3 are dates.</extracomment>
        <translation>%1, od %2 do %3</translation>
    </message>
    <message>
        <source>Single</source>
        <extracomment>In the &quot;Show&quot; menu: each solve&apos;s own time, as against an average of several.</extracomment>
        <translation>Single</translation>
    </message>
    <message>
        <source>Phase</source>
        <extracomment>A submenu of the chart: which phase of each solve the curves show.</extracomment>
        <translation>Faza</translation>
    </message>
    <message>
        <source>Session Details…</source>
        <extracomment>Opens a small window with each set&apos;s count, mean, σ, best and current averages.</extracomment>
        <translation>Informacje o sesji…</translation>
    </message>
    <message>
        <source>Show</source>
        <extracomment>A submenu of the chart: what the curves are drawn from, singles or an average.</extracomment>
        <translation>Pokaż</translation>
    </message>
    <message>
        <source>All</source>
        <extracomment>In the &quot;Solves&quot; menu: every solve of each set.</extracomment>
        <translation>Wszystkie</translation>
    </message>
    <message>
        <source>Range…</source>
        <extracomment>In the &quot;Solves&quot; menu: asks for the first and last solve, by number or date.</extracomment>
        <translation>Zakres…</translation>
    </message>
    <message>
        <source>Compare</source>
        <extracomment>A submenu of the chart: splits the foreground into a newer part (in front) and an older one (behind).</extracomment>
        <translation>Porównaj</translation>
    </message>
    <message>
        <source>Second Half against First</source>
        <translation>Druga połowa wobec pierwszej</translation>
    </message>
    <message>
        <source>This Month against the One Before</source>
        <translation>Ten miesiąc wobec poprzedniego</translation>
    </message>
    <message>
        <source>Foreground: %1. Background: %2.</source>
        <extracomment>The notice after a comparison; %1 and %2 say what each set now holds.</extracomment>
        <translation>Pierwszy plan: %1. Tło: %2.</translation>
    </message>
    <message>
        <source>The foreground holds no dated solves to compare by month.</source>
        <translation>Pierwszy plan nie zawiera ułożeń z datą do porównania według miesięcy.</translation>
    </message>
    <message>
        <source>Total</source>
        <extracomment>In the &quot;Phase&quot; menu: each solve&apos;s whole time, not one of its phases.</extracomment>
        <translation>Całość</translation>
    </message>
    <message>
        <source>Phase %1</source>
        <extracomment>In the &quot;Phase&quot; menu, for a phase the file does not name.
----------
The caption of a chart of one phase the file does not name.</extracomment>
        <translation>Faza %1</translation>
    </message>
    <message>
        <source>Last layer</source>
        <extracomment>In the &quot;Phase&quot; menu: the steps after the F2L slots, summed.</extracomment>
        <translation>Ostatnia warstwa</translation>
    </message>
    <message>
        <source>Worst %1</source>
        <extracomment>%1 is an average&apos;s name such as ao5 or mo3, which stays as it is.</extracomment>
        <translation>Najgorsza %1</translation>
    </message>
    <message>
        <source>Average %1</source>
        <extracomment>The panel&apos;s trimmed mean of the averages; %1 is an average&apos;s name such as ao5.</extracomment>
        <translation>Średnia %1</translation>
    </message>
    <message>
        <source>Median %1</source>
        <extracomment>%1 is an average&apos;s name such as ao5 or mo3, which stays as it is.</extracomment>
        <translation>Mediana %1</translation>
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
        <translation>Suwak „Szczegółowość”, od 0 do 999 (domyślnie 500).</translation>
    </message>
    <message>
        <source>Pixels of the image for each pixel of the chart (default 1).</source>
        <translation>Liczba pikseli obrazu na każdy piksel wykresu (domyślnie 1).</translation>
    </message>
    <message>
        <source>Quartile markers of main, second, both or none (default main).</source>
        <extracomment>main, second, both, none stay as they are: they are the option&apos;s values.</extracomment>
        <translation>Znaczniki kwartyli pierwszego zestawu (main), drugiego (second), obu (both) lub żadnego (none); domyślnie main.</translation>
    </message>
    <message>
        <source>The colour of the first data set (default #66CCFF).</source>
        <translation>Kolor pierwszego zestawu danych (domyślnie #66CCFF).</translation>
    </message>
    <message>
        <source>The colour of the second data set (default #FF8200).</source>
        <translation>Kolor drugiego zestawu danych (domyślnie #FF8200).</translation>
    </message>
    <message>
        <source>What the curves and figures show: single, mo3, ao5, ao12, ao50 or ao100 (default single).</source>
        <extracomment>The words after the colon and the one after &quot;default&quot; stay as they are: they are the option&apos;s values.</extracomment>
        <translation>Co pokazują krzywe i liczby: single, mo3, ao5, ao12, ao50 lub ao100 (domyślnie single).</translation>
    </message>
    <message>
        <source>With --print-stats: each set&apos;s solves, DNFs, mean, σ, best and current averages, one line each as &quot;Label: value&quot;, the labels in English.</source>
        <translation>Z --print-stats: ułożenia, DNF, średnia, σ, najlepsze i bieżące średnie każdego zestawu, po jednym wierszu w postaci „Etykieta: wartość”, etykiety po angielsku.</translation>
    </message>
    <message>
        <source>Solves</source>
        <comment>submenu</comment>
        <extracomment>A submenu of the chart: which of each set&apos;s solves the curves are drawn from. Not the count of solves in Session Details, which is a text of its own.</extracomment>
        <translation>Ułożenia</translation>
    </message>
    <message numerus="yes">
        <source>The curves show each set&apos;s %1; %n DNF averages are left out.</source>
        <extracomment>Read by screen readers. %1 is the average&apos;s name (ao5, mo3), which stays as it is.</extracomment>
        <translation>
            <numerusform>Krzywe pokazują %1 każdego zestawu; pominięto %n średnią DNF.</numerusform>
            <numerusform>Krzywe pokazują %1 każdego zestawu; pominięto %n średnie DNF.</numerusform>
            <numerusform>Krzywe pokazują %1 każdego zestawu; pominięto %n średnich DNF.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 % (%2 of %3 %4)</source>
        <extracomment>%4 is an average&apos;s name such as ao5 or mo3, which stays as it is and takes no plural ending: &quot;52.9 % (1,238 of 2,341 ao5)&quot;, DNF averages counted.</extracomment>
        <translation>%1% (%2 z %3 %4)</translation>
    </message>
    <message>
        <source>Times typed in</source>
        <extracomment>A session of times typed in by hand, not timed by the timer.</extracomment>
        <translation>Czasy wpisane ręcznie</translation>
    </message>
    <message>
        <source>Online competition</source>
        <translation>Zawody online</translation>
    </message>
    <message>
        <source>Online battle</source>
        <translation>Pojedynek online</translation>
    </message>
    <message>
        <source>Remote timer</source>
        <translation>Zdalny timer</translation>
    </message>
    <message>
        <source>Edges only</source>
        <translation>Tylko krawędzie</translation>
    </message>
    <message>
        <source>Corners only</source>
        <translation>Tylko narożniki</translation>
    </message>
    <message>
        <source>BLD helper</source>
        <translation>Pomoc BLD</translation>
    </message>
    <message>
        <source>3x3x3 custom</source>
        <extracomment>A 3x3x3 session with scrambles the user set up.</extracomment>
        <translation>3x3x3 własne</translation>
    </message>
    <message>
        <source>Last slot + last layer</source>
        <translation>Ostatni slot + ostatnia warstwa</translation>
    </message>
    <message>
        <source>Cross solved</source>
        <extracomment>Scrambles with the cross already solved, to train the first two layers.</extracomment>
        <translation>Krzyż ułożony</translation>
    </message>
    <message>
        <source>Easy cross</source>
        <translation>Łatwy krzyż</translation>
    </message>
    <message>
        <source>Easy XCross</source>
        <translation>Łatwy XCross</translation>
    </message>
    <message>
        <source>Roux second block</source>
        <translation>Drugi blok Roux</translation>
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
        <translation>Tylko półobroty</translation>
    </message>
    <message>
        <source>%1 no bar</source>
        <extracomment>A puzzle&apos;s scrambles that leave no solved bar.</extracomment>
        <translation>%1 bez paska</translation>
    </message>
    <message>
        <source>%1 edges</source>
        <extracomment>Only the edges of a big cube are scrambled.</extracomment>
        <translation>%1 krawędzie</translation>
    </message>
    <message>
        <source>Megaminx 2-gen %1</source>
        <extracomment>A Megaminx scrambled with R and U turns only; keep the angle brackets.</extracomment>
        <translation>Megaminx 2-gen %1</translation>
    </message>
    <message>
        <source>Megaminx last slot + last layer</source>
        <translation>Megaminx ostatni slot + ostatnia warstwa</translation>
    </message>
    <message>
        <source>Megaminx PLL</source>
        <translation>Megaminx PLL</translation>
    </message>
    <message>
        <source>Megaminx last layer</source>
        <translation>Megaminx ostatnia warstwa</translation>
    </message>
    <message>
        <source>Pyraminx L4E</source>
        <translation>Pyraminx L4E</translation>
    </message>
    <message>
        <source>Pyraminx 4 tips</source>
        <translation>Pyraminx 4 czubki</translation>
    </message>
    <message>
        <source>Pyraminx no bar</source>
        <translation>Pyraminx bez paska</translation>
    </message>
    <message>
        <source>Skewb no bar</source>
        <translation>Skewb bez paska</translation>
    </message>
    <message>
        <source>Square-1 CSP</source>
        <translation>Square-1 CSP</translation>
    </message>
    <message>
        <source>15 puzzle</source>
        <translation>Piętnastka</translation>
    </message>
    <message>
        <source>8 puzzle</source>
        <translation>Ósemka</translation>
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
        <translation>Kostka syjamska (blok %1)</translation>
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
        <translation>Sztafeta %1</translation>
    </message>
    <message>
        <source>%1 With Feet</source>
        <translation>%1 stopami</translation>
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
        <translation>1 ułożenie, DNF</translation>
    </message>
    <message numerus="yes">
        <source>%n solves, all DNF</source>
        <translation>
            <numerusform>%n ułożenie, wszystkie DNF</numerusform>
            <numerusform>%n ułożenia, wszystkie DNF</numerusform>
            <numerusform>%n ułożeń, wszystkie DNF</numerusform>
        </translation>
    </message>
    <message>
        <source>Print every figure of every set to standard output as one JSON document and exit.</source>
        <translation>Wypisuje każdą liczbę każdego zestawu na standardowe wyjście jako jeden dokument JSON i kończy działanie.</translation>
    </message>
    <message>
        <source>seconds or clock</source>
        <extracomment>The words stay as they are: they are the option&apos;s values.</extracomment>
        <translation>seconds lub clock</translation>
    </message>
    <message>
        <source>--json and --print-stats both print to standard output: choose one</source>
        <translation>--json i --print-stats piszą na standardowe wyjście: wybierz jedno</translation>
    </message>
    <message numerus="yes">
        <source>Phases left out: %n</source>
        <extracomment>Phases of solves (Cross, F2L...) whose recorded times cannot be true.</extracomment>
        <translation>
            <numerusform>Pominięte fazy: %n</numerusform>
            <numerusform>Pominięte fazy: %n</numerusform>
            <numerusform>Pominięte fazy: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Tamberlune: how times are written could not be stored in %1: %2</source>
        <translation>Tamberlune: nie udało się zapisać w %1 sposobu zapisu czasów: %2</translation>
    </message>
    <message>
        <source>Clock Times (1:16.16)</source>
        <extracomment>A check item of the chart menu: times of a minute or more written as timers write them, such as 1:16.16 for 76.16 seconds.</extracomment>
        <translation>Czasy w minutach (1:16.16)</translation>
    </message>
    <message>
        <source>Last %1</source>
        <extracomment>In the &quot;Solves&quot; menu: the most recent solves of each set; %1 is how many (100 or 1 000), written as the language groups counts.</extracomment>
        <translation>Ostatnie %1</translation>
    </message>
    <message>
        <source>Last %1 against the %1 Before</source>
        <extracomment>In the &quot;Compare&quot; menu: the most recent solves against as many before them; %1 is how many (100 or 1 000), written as the language groups counts.</extracomment>
        <translation>Ostatnie %1 wobec %1 wcześniejszych</translation>
    </message>
    <message>
        <source>Mean %1</source>
        <extracomment>The plain mean of every shown average; %1 is an average&apos;s name such as ao5, which stays as it is (&quot;Mean ao5&quot; beside &quot;Average ao5&quot;, the trimmed one).</extracomment>
        <translation>Średnia arytmetyczna %1</translation>
    </message>
    <message>
        <source>How times are written: seconds, or clock for 1:16.16 from a minute on (default seconds).</source>
        <extracomment>The words &quot;seconds&quot; and &quot;clock&quot; stay as they are: they are the option&apos;s values.</extracomment>
        <translation>Sposób zapisu czasów: seconds albo clock, czyli 1:16.16 od minuty wzwyż (domyślnie seconds).</translation>
    </message>
    <message>
        <source>The caption is shortened to fit the chart.</source>
        <translation>Podpis jest skrócony, aby zmieścił się na wykresie.</translation>
    </message>
    <message>
        <source>The Trim slider, 1 to 1000 (default 1000), or fit: the axis ends past the bulk of the solves, short of slow outliers.</source>
        <translation>Suwak „Przycięcie”, od 1 do 1000 (domyślnie 1000), albo fit: oś kończy się za większością ułożeń, przed wolnymi odstającymi.</translation>
    </message>
    <message>
        <source>fit or a whole number from 1 to 1000</source>
        <extracomment>&quot;fit&quot; is the option&apos;s value and stays as it is.</extracomment>
        <translation>fit lub liczba całkowita od 1 do 1000</translation>
    </message>
    <message>
        <source>--output: nothing to draw: no set holds a valid %1</source>
        <translation>--output: nie ma czego rysować: żaden zestaw nie zawiera prawidłowych wartości %1</translation>
    </message>
    <message>
        <source>Too few solves in the foreground (%1): this comparison needs at least %2.</source>
        <extracomment>Why a comparison is greyed out: %1 is the foreground&apos;s solves, %2 those it needs.</extracomment>
        <translation>Za mało ułożeń na pierwszym planie (%1): to porównanie wymaga co najmniej %2.</translation>
    </message>
    <message>
        <source>The foreground holds no solves in the month before its latest solve&apos;s month.</source>
        <translation>Pierwszy plan nie zawiera ułożeń z miesiąca poprzedzającego miesiąc jego najnowszego ułożenia.</translation>
    </message>
    <message>
        <source>%1: too few solves in %2 (%3): it needs at least %4</source>
        <extracomment>%1 is the option as given, %2 the file, %3 its solves, %4 those the comparison needs.</extracomment>
        <translation>%1: za mało ułożeń w %2 (%3): porównanie wymaga co najmniej %4</translation>
    </message>
    <message>
        <source>--compare month: %1 holds no solves in the month before its latest solve&apos;s</source>
        <translation>--compare month: %1 nie zawiera ułożeń z miesiąca poprzedzającego miesiąc najnowszego ułożenia</translation>
    </message>
    <message>
        <source>a solve number from 1 to %1, or a date from %2 to %3 written YYYY-MM-DD</source>
        <extracomment>What a field of the Range dialog takes: %1 the last solve number, %2 and %3 dates.</extracomment>
        <translation>numer ułożenia od 1 do %1 lub data od %2 do %3 w postaci YYYY-MM-DD</translation>
    </message>
    <message>
        <source>a solve number from 1 to %1</source>
        <extracomment>What a field of the Range dialog takes when no solve has a date.</extracomment>
        <translation>numer ułożenia od 1 do %1</translation>
    </message>
    <message>
        <source>“%1” is not %2.</source>
        <extracomment>%1 is what was typed, %2 what the field takes.</extracomment>
        <translation>„%1” to nie %2.</translation>
    </message>
    <message>
        <source>There is no solve %1: the numbers run from 1 to %2.</source>
        <translation>Nie ma ułożenia %1: numery mieszczą się w zakresie od 1 do %2.</translation>
    </message>
    <message>
        <source>These solves have no dates: give solve numbers.</source>
        <translation>Te ułożenia nie mają dat: podaj numery ułożeń.</translation>
    </message>
    <message>
        <source>No solves yet.</source>
        <translation>Nie ma jeszcze ułożeń.</translation>
    </message>
    <message>
        <source>Solves 1 to %1</source>
        <extracomment>The solve numbers the Range dialog can take.</extracomment>
        <translation>Ułożenia od 1 do %1</translation>
    </message>
    <message>
        <source>%1; no dates.</source>
        <extracomment>%1 is &quot;Solves 1 to 3,000&quot;.</extracomment>
        <translation>%1; brak dat.</translation>
    </message>
    <message>
        <source>%1; dates %2 to %3.</source>
        <extracomment>%1 is &quot;Solves 1 to 3,000&quot;, %2 and %3 the first and last day with a solve.</extracomment>
        <translation>%1; daty od %2 do %3.</translation>
    </message>
    <message>
        <source>Give the first solve, the last, or both.</source>
        <translation>Podaj pierwsze ułożenie, ostatnie lub oba.</translation>
    </message>
    <message>
        <source>From comes after To.</source>
        <translation>„Od” wypada po „Do”.</translation>
    </message>
    <message>
        <source>No solve lies in that range: the dates run from %1 to %2.</source>
        <translation>W tym zakresie nie ma żadnego ułożenia: daty mieszczą się w zakresie od %1 do %2.</translation>
    </message>
    <message>
        <source>Fit to the Solves</source>
        <extracomment>Sets Trim so that the axis ends just past most solves, short of the slow outliers.</extracomment>
        <translation>Dopasuj do ułożeń</translation>
    </message>
    <message>
        <source>Shown: %1.</source>
        <extracomment>Read by screen readers: %1 is the chart&apos;s caption (&quot;Last 100 solves&quot;, &quot;Newer: solves 121–240; Older: solves 1–120&quot;).</extracomment>
        <translation>Pokazano: %1.</translation>
    </message>
    <message>
        <source>Singles</source>
        <extracomment>In the caption of a chart whose two sets show different figures: each solve&apos;s own time.</extracomment>
        <translation>Single</translation>
    </message>
    <message>
        <source>Solves %1–%2</source>
        <extracomment>The caption of a chart of a range of solves: the first and last solve&apos;s numbers.</extracomment>
        <translation>Ułożenia %1–%2</translation>
    </message>
    <message>
        <source>From %1 to %2</source>
        <extracomment>The caption of a chart of a range of solves given by a solve number and a date.</extracomment>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>solve %1</source>
        <extracomment>A part of a comparison that holds one solve: its number.</extracomment>
        <translation>ułożenie %1</translation>
    </message>
    <message>
        <source>From %1</source>
        <extracomment>The caption of a chart of the solves from a date on.</extracomment>
        <translation>Od %1</translation>
    </message>
    <message>
        <source>From solve %1</source>
        <extracomment>The caption of a chart of the solves from a solve number on.</extracomment>
        <translation>Od ułożenia %1</translation>
    </message>
    <message>
        <source>Up to %1</source>
        <extracomment>The caption of a chart of the solves up to a date.</extracomment>
        <translation>Do %1</translation>
    </message>
    <message>
        <source>Solves 1–%1</source>
        <extracomment>The caption of a chart of the first solves, up to a solve number.</extracomment>
        <translation>Ułożenia 1–%1</translation>
    </message>
    <message>
        <source>The last solve</source>
        <extracomment>The caption of a chart of the one latest solve.</extracomment>
        <translation>Ostatnie ułożenie</translation>
    </message>
    <message numerus="yes">
        <source>Last %n solves</source>
        <translation>
            <numerusform>Ostatnie %n ułożenie</numerusform>
            <numerusform>Ostatnie %n ułożenia</numerusform>
            <numerusform>Ostatnich %n ułożeń</numerusform>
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
        <translation>ułożenia %1–%2</translation>
    </message>
    <message>
        <source>Newer: %1</source>
        <translation>Nowsze: %1</translation>
    </message>
    <message>
        <source>Older: %1</source>
        <extracomment>The caption&apos;s line for the older part of a comparison, drawn behind.</extracomment>
        <translation>Starsze: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 % (%2 of %3 attempts)</source>
        <extracomment>A share of every attempt at or under a time, DNFs counted: &quot;63.2 % (1,480 of 2,345 attempts)&quot;.</extracomment>
        <translation>
            <numerusform>%1% (%2 z %3 próby)</numerusform>
            <numerusform>%1% (%2 z %3 prób)</numerusform>
            <numerusform>%1% (%2 z %3 prób)</numerusform>
        </translation>
    </message>
    <message>
        <source>The chart&apos;s size in pixels, at most 30000 a side and 100,000,000 in all (the chart area&apos;s size in a new window).</source>
        <translation>Rozmiar wykresu w pikselach, najwyżej 30000 na bok i 100 milionów łącznie (domyślnie rozmiar obszaru wykresu w nowym oknie).</translation>
    </message>
    <message>
        <source>--%1: &quot;%2&quot; is too large: at most %3</source>
        <translation>--%1: „%2” to za dużo: najwyżej %3</translation>
    </message>
    <message>
        <source>--phase: the phase is empty; give total, a phase&apos;s number or its name</source>
        <translation>--phase: nie podano fazy; podaj total, numer fazy lub jej nazwę</translation>
    </message>
    <message>
        <source>The unfinished read of %1 for the foreground was given up for this one.</source>
        <translation>Przerwano niedokończone wczytywanie %1 do pierwszego planu na rzecz bieżącego.</translation>
    </message>
    <message>
        <source>The unfinished read of %1 for the background was given up for this one.</source>
        <translation>Przerwano niedokończone wczytywanie %1 do tła na rzecz bieżącego.</translation>
    </message>
    <message>
        <source>Still reading %1 for the foreground.</source>
        <translation>Nadal trwa wczytywanie %1 do pierwszego planu.</translation>
    </message>
    <message>
        <source>Still reading %1 for the background.</source>
        <translation>Nadal trwa wczytywanie %1 do tła.</translation>
    </message>
    <message>
        <source>--from %1 comes after --to %2, so no solve is between them.</source>
        <translation>--from %1 wypada po --to %2, więc między nimi nie ma żadnego ułożenia.</translation>
    </message>
    <message numerus="yes">
        <source>--from %1 is past the last solve: there are %n.</source>
        <translation>
            <numerusform>--from %1 wykracza poza ostatnie ułożenie: jest tylko %n ułożenie.</numerusform>
            <numerusform>--from %1 wykracza poza ostatnie ułożenie: są tylko %n ułożenia.</numerusform>
            <numerusform>--from %1 wykracza poza ostatnie ułożenie: jest tylko %n ułożeń.</numerusform>
        </translation>
    </message>
    <message>
        <source>No solve has a date, so a range of dates holds none of them.</source>
        <translation>Żadne ułożenie nie ma daty, więc zakres dat nie obejmuje żadnego z nich.</translation>
    </message>
    <message>
        <source>No solve is dated in that range.</source>
        <translation>Żadne ułożenie nie ma daty z tego zakresu.</translation>
    </message>
    <message>
        <source>No solve is in that range.</source>
        <translation>W tym zakresie nie ma żadnego ułożenia.</translation>
    </message>
    <message>
        <source>The settings file is a folder.</source>
        <translation>Plik ustawień jest folderem.</translation>
    </message>
    <message>
        <source>The settings file is a device, a pipe or a socket.</source>
        <translation>Plik ustawień jest urządzeniem, potokiem lub gniazdem.</translation>
    </message>
    <message>
        <source>The settings file cannot be read: %1</source>
        <translation>Nie można odczytać pliku ustawień: %1</translation>
    </message>
    <message>
        <source>Tamberlune: the settings in %1 are not read or stored. %2</source>
        <translation>Tamberlune: ustawienia w %1 nie są odczytywane ani zapisywane. %2</translation>
    </message>
    <message>
        <source>No set holds a solve there, so the chart stays as it was.</source>
        <translation>Żaden zestaw nie zawiera tam ułożenia, więc wykres pozostaje bez zmian.</translation>
    </message>
    <message>
        <source>No set holds a solve in the chosen range of solves.</source>
        <translation>Żaden zestaw nie zawiera ułożenia w wybranym zakresie ułożeń.</translation>
    </message>
    <message>
        <source>No set holds a valid %1 (too few solves, or only DNF averages), so the chart stays as it was.</source>
        <extracomment>%1 is an average&apos;s name, such as ao12.</extracomment>
        <translation>Żaden zestaw nie zawiera prawidłowej %1 (za mało ułożeń lub same średnie DNF), więc wykres pozostaje bez zmian.</translation>
    </message>
    <message>
        <source>No set holds a valid %1 among the chosen solves (too few solves, or only DNF averages).</source>
        <translation>Żaden zestaw nie zawiera prawidłowej %1 wśród wybranych ułożeń (za mało ułożeń lub same średnie DNF).</translation>
    </message>
    <message>
        <source>This is a file of solves read in this run; nothing was written.</source>
        <translation>To plik z ułożeniami wczytany w tym uruchomieniu; nic nie zapisano.</translation>
    </message>
    <message>
        <source>Show how each set changed over time (%1): one curve a group, one block of figures a group.</source>
        <extracomment>%1 lists the option&apos;s values, which stay as they are.</extracomment>
        <translation>Pokazuje, jak każdy zestaw zmieniał się w czasie (%1): jedna krzywa na grupę, jeden blok wartości na grupę.</translation>
    </message>
    <message>
        <source>--by cannot be combined with --compare</source>
        <translation>--by nie można łączyć z --compare</translation>
    </message>
    <message>
        <source>Longest streak ≤ %1: %2 (current %3)</source>
        <extracomment>A run of solves in a row at or under the target, as cubers count one.</extracomment>
        <translation>Najdłuższa seria ≤ %1: %2 (obecna %3)</translation>
    </message>
    <message>
        <source>--by %1: %2 holds no dated solves</source>
        <translation>--by %1: %2 nie zawiera ułożeń z datą</translation>
    </message>
    <message numerus="yes">
        <source>--by %1: %2 holds %n solves without a date; group them by count, as --by 100</source>
        <translation>
            <numerusform>--by %1: %2 zawiera %n ułożenie bez daty; pogrupuj je według liczby, np. --by 100</numerusform>
            <numerusform>--by %1: %2 zawiera %n ułożenia bez daty; pogrupuj je według liczby, np. --by 100</numerusform>
            <numerusform>--by %1: %2 zawiera %n ułożeń bez daty; pogrupuj je według liczby, np. --by 100</numerusform>
        </translation>
    </message>
    <message>
        <source>Week %1, %2</source>
        <extracomment>An ISO week of solves on the progress chart: %1 its number, %2 its year.</extracomment>
        <translation>Tydzień %1, %2</translation>
    </message>
    <message>
        <source>%1–%2</source>
        <extracomment>A run of solves on the progress chart by solve number: &quot;101–200&quot;.</extracomment>
        <translation>%1–%2</translation>
    </message>
    <message numerus="yes">
        <source>%n groups with fewer than 5 solves shown as dots</source>
        <translation>
            <numerusform>%n grupa z mniej niż 5 ułożeniami pokazana jako punkt</numerusform>
            <numerusform>%n grupy z mniej niż 5 ułożeniami pokazane jako punkty</numerusform>
            <numerusform>%n grup z mniej niż 5 ułożeniami pokazanych jako punkty</numerusform>
        </translation>
    </message>
    <message>
        <source>Every second group shown: enlarge the chart for all</source>
        <translation>Pokazana co druga grupa: powiększ wykres, aby zobaczyć wszystkie</translation>
    </message>
    <message numerus="yes">
        <source>Too small for %n groups: enlarge the chart</source>
        <translation>
            <numerusform>Za mały na %n grupę: powiększ wykres</numerusform>
            <numerusform>Za mały na %n grupy: powiększ wykres</numerusform>
            <numerusform>Za mały na %n grup: powiększ wykres</numerusform>
        </translation>
    </message>
    <message>
        <source>Tamberlune: how the solves are grouped to show progress could not be stored in %1: %2</source>
        <translation>Tamberlune: nie udało się zapisać w %1, jak grupować ułożenia, by pokazać postępy: %2</translation>
    </message>
    <message>
        <source>Progress</source>
        <extracomment>A submenu of the chart: draws each set&apos;s distribution group by group (month by month, say), stacked, to show how the times change.</extracomment>
        <translation>Postępy</translation>
    </message>
    <message>
        <source>Off</source>
        <extracomment>In the &quot;Progress&quot; menu: the usual chart, not split into groups.</extracomment>
        <translation>Wyłączone</translation>
    </message>
    <message>
        <source>By Month</source>
        <extracomment>In the &quot;Progress&quot; menu: one curve for each calendar month.</extracomment>
        <translation>Według miesięcy</translation>
    </message>
    <message>
        <source>By Week</source>
        <extracomment>In the &quot;Progress&quot; menu: one curve for each week, Monday to Sunday.</extracomment>
        <translation>Według tygodni</translation>
    </message>
    <message>
        <source>Every %1 Solves</source>
        <extracomment>In the &quot;Progress&quot; menu: one curve for each run of %1 solves in solve order; %1 is 100 or 1 000, written as the language groups counts.</extracomment>
        <translation>Co %1 ułożeń</translation>
    </message>
    <message>
        <source>No solve of these sets has a date.</source>
        <extracomment>A tool tip of &quot;By Month&quot; and &quot;By Week&quot; when they cannot be chosen.</extracomment>
        <translation>Żadne ułożenie tych zestawów nie ma daty.</translation>
    </message>
    <message numerus="yes">
        <source>A progress chart of %n groups, the oldest at the top.</source>
        <extracomment>Read by screen readers: the chart shows one stacked curve per group of solves.</extracomment>
        <translation>
            <numerusform>Wykres postępów z %n grupy, najstarsza na górze.</numerusform>
            <numerusform>Wykres postępów z %n grup, najstarsza na górze.</numerusform>
            <numerusform>Wykres postępów z %n grup, najstarsza na górze.</numerusform>
        </translation>
    </message>
    <message>
        <source>By month</source>
        <extracomment>The caption of the progress chart: one ridge for each calendar month.</extracomment>
        <translation>Według miesięcy</translation>
    </message>
    <message>
        <source>By week</source>
        <extracomment>The caption of the progress chart: one ridge for each week.</extracomment>
        <translation>Według tygodni</translation>
    </message>
    <message>
        <source>Every %1 solves</source>
        <extracomment>The caption of the progress chart: one ridge for each run of %1 solves (100 or 1 000, written as the language groups counts).</extracomment>
        <translation>Co %1 ułożeń</translation>
    </message>
    <message>
        <source>Longest streak ≤ %1</source>
        <extracomment>Session Details: the most attempts in a row at or under the target (%1, a time); a DNF ends a run.</extracomment>
        <translation>Najdłuższa seria ≤ %1</translation>
    </message>
    <message>
        <source>Current streak</source>
        <extracomment>Session Details: the attempts in a row at or under the target up to the last one.</extracomment>
        <translation>Obecna seria</translation>
    </message>
    <message>
        <source>Streak %1 · now %2</source>
        <extracomment>Under a set&apos;s share in the target&apos;s label: the longest run of solves in a row at or under the target (%1) and the run up to the last solve (%2). Keep it short.</extracomment>
        <translation>Seria %1 · teraz %2</translation>
    </message>
</context>
</TS>
