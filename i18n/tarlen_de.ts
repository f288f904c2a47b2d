<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>CardNames</name>
    <message>
        <source>пик</source>
        <translation>Pik</translation>
    </message>
    <message>
        <source>треф</source>
        <translation>Kreuz</translation>
    </message>
    <message>
        <source>бубен</source>
        <translation>Karo</translation>
    </message>
    <message>
        <source>червей</source>
        <translation>Herz</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a card&apos;s rank, then its suit: дама пик</comment>
        <translation>%2-%1</translation>
    </message>
    <message>
        <source>двойка</source>
        <translation>Zwei</translation>
    </message>
    <message>
        <source>тройка</source>
        <translation>Drei</translation>
    </message>
    <message>
        <source>четвёрка</source>
        <translation>Vier</translation>
    </message>
    <message>
        <source>пятёрка</source>
        <translation>Fünf</translation>
    </message>
    <message>
        <source>шестёрка</source>
        <translation>Sechs</translation>
    </message>
    <message>
        <source>семёрка</source>
        <translation>Sieben</translation>
    </message>
    <message>
        <source>восьмёрка</source>
        <translation>Acht</translation>
    </message>
    <message>
        <source>девятка</source>
        <translation>Neun</translation>
    </message>
    <message>
        <source>десятка</source>
        <translation>Zehn</translation>
    </message>
    <message>
        <source>валет</source>
        <translation>Bube</translation>
    </message>
    <message>
        <source>дама</source>
        <translation>Dame</translation>
    </message>
    <message>
        <source>король</source>
        <translation>König</translation>
    </message>
    <message>
        <source>туз</source>
        <translation>Ass</translation>
    </message>
    <message>
        <source>закрытая карта</source>
        <translation>verdeckte Karte</translation>
    </message>
    <message>
        <source>двойку</source>
        <translation>Zwei</translation>
    </message>
    <message>
        <source>тройку</source>
        <translation>Drei</translation>
    </message>
    <message>
        <source>четвёрку</source>
        <translation>Vier</translation>
    </message>
    <message>
        <source>пятёрку</source>
        <translation>Fünf</translation>
    </message>
    <message>
        <source>шестёрку</source>
        <translation>Sechs</translation>
    </message>
    <message>
        <source>семёрку</source>
        <translation>Sieben</translation>
    </message>
    <message>
        <source>восьмёрку</source>
        <translation>Acht</translation>
    </message>
    <message>
        <source>девятку</source>
        <translation>Neun</translation>
    </message>
    <message>
        <source>десятку</source>
        <translation>Zehn</translation>
    </message>
    <message>
        <source>валета</source>
        <translation>Buben</translation>
    </message>
    <message>
        <source>даму</source>
        <translation>Dame</translation>
    </message>
    <message>
        <source>короля</source>
        <translation>König</translation>
    </message>
    <message>
        <source>туза</source>
        <translation>Ass</translation>
    </message>
    <message>
        <source>пики</source>
        <translation>Pik</translation>
    </message>
    <message>
        <source>трефы</source>
        <translation>Kreuz</translation>
    </message>
    <message>
        <source>бубны</source>
        <translation>Karo</translation>
    </message>
    <message>
        <source>черви</source>
        <translation>Herz</translation>
    </message>
</context>
<context>
    <name>DataFolders</name>
    <message>
        <source>tarlen.html</source>
        <comment>the help page&apos;s file name</comment>
        <translation>tarlen_de.html</translation>
    </message>
</context>
<context>
    <name>Decks</name>
    <message>
        <source>Колода игры</source>
        <translation>Kartendeck des Spiels</translation>
    </message>
    <message>
        <source>Колоды %1 нет.</source>
        <translation>Das Kartendeck %1 gibt es nicht.</translation>
    </message>
    <message>
        <source>В колоде %1 нет описания index.desktop с файлом SVG.</source>
        <translation>Im Kartendeck %1 fehlt eine index.desktop, die seine SVG-Datei nennt.</translation>
    </message>
    <message>
        <source>Колода %1 не читается (файл больше %2 МБ или недоступен).</source>
        <translation>Das Kartendeck %1 ist nicht lesbar (die Datei ist größer als %2 MB oder nicht zugänglich).</translation>
    </message>
    <message>
        <source>Файл колоды %1 — не SVG или повреждён.</source>
        <translation>Die Kartendeck-Datei %1 ist kein SVG oder ist beschädigt.</translation>
    </message>
    <message>
        <source>Колода %1 открывается слишком долго.</source>
        <translation>Das Kartendeck %1 braucht zu lange zum Öffnen.</translation>
    </message>
    <message>
        <source>В колоде %1 нет карты «%2».</source>
        <translation>Im Kartendeck %1 fehlt die Karte „%2“.</translation>
    </message>
    <message>
        <source>Модуль колод %1 не загружается: %2</source>
        <translation>Das Modul für Kartendecks %1 lässt sich nicht laden: %2</translation>
    </message>
    <message>
        <source>Модуль колод не найден (искали: %1).</source>
        <translation>Das Modul für Kartendecks wurde nicht gefunden (gesucht: %1).</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Файл обрывается посреди записи.</source>
        <translation>Die Datei bricht mitten in einem Eintrag ab.</translation>
    </message>
    <message>
        <source>Файл испорчен: строки, которых игра не могла записать, не показаны.</source>
        <translation>Die Datei ist beschädigt: Zeilen, die das Spiel nicht geschrieben haben kann, werden nicht gezeigt.</translation>
    </message>
    <message>
        <source>Таблицу чемпионов сейчас пишет другая копия игры.</source>
        <translation>Die Bestenliste wird gerade von einer anderen Kopie des Spiels geschrieben.</translation>
    </message>
    <message>
        <source>%1 не был файлом блокировки.
Он сохранён как
%2</source>
        <translation>%1 war keine Sperrdatei.
Gesichert als
%2</translation>
    </message>
    <message>
        <source>%1 не файл блокировки, и убрать его нельзя; игра его не трогает.</source>
        <translation>%1 ist keine Sperrdatei und lässt sich nicht beiseitelegen; das Spiel rührt sie nicht an.</translation>
    </message>
    <message>
        <source>%1 not found</source>
        <translation>%1 nicht gefunden</translation>
    </message>
    <message>
        <source>file %1
incorrect library format</source>
        <translation>Datei %1
falsches Bibliotheksformat</translation>
    </message>
    <message>
        <source>Статистику сейчас пишет другая копия игры.</source>
        <translation>Die Statistik wird gerade von einer anderen Kopie des Spiels geschrieben.</translation>
    </message>
    <message>
        <source>Это не обычный файл.</source>
        <translation>Das ist keine gewöhnliche Datei.</translation>
    </message>
    <message>
        <source>Файл больше любого, что пишет игра.</source>
        <translation>Die Datei ist größer als jede, die das Spiel schreibt.</translation>
    </message>
    <message>
        <source>Error Writing File
%1
%2</source>
        <translation>Fehler beim Schreiben der Datei
%1
%2</translation>
    </message>
    <message>
        <source>%1: на его месте была ссылка не на файл игры.
Она сохранена как
%2</source>
        <translation>%1: An ihrer Stelle stand ein Link, der auf keine Datei des Spiels zeigt.
Er wurde gesichert als
%2</translation>
    </message>
    <message>
        <source>%1 не читается: %2
Старый файл сохранён как
%3</source>
        <translation>%1 ist nicht lesbar: %2
Die alte Datei wurde gesichert als
%3</translation>
    </message>
    <message>
        <source>%1: на его месте был не обычный файл.
Он сохранён как
%2</source>
        <translation>%1: An ihrer Stelle stand etwas anderes als eine gewöhnliche Datei.
Es wurde gesichert als
%2</translation>
    </message>
    <message>
        <source>%1 испорчен.
Старый файл сохранён как
%2</source>
        <translation>%1 ist beschädigt.
Die alte Datei wurde gesichert als
%2</translation>
    </message>
    <message>
        <source>Домашняя папка не найдена: настройки, результаты и начатая партия сохранятся только до выхода из игры.</source>
        <translation>Kein Home-Ordner gefunden: Einstellungen, Ergebnisse und das begonnene Spiel bleiben nur bis zum Beenden des Spiels erhalten.</translation>
    </message>
</context>
<context>
    <name>SolveTool</name>
    <message>
        <source>Incorrect format or error read file</source>
        <translation>falsches Format oder Fehler beim Lesen der Datei</translation>
    </message>
    <message>
        <source>give one game, deal or range only</source>
        <translation>nur eines angeben: ein Spiel, eine Verteilung oder einen Bereich</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 braucht einen Wert</translation>
    </message>
    <message>
        <source>bad deal number: %1</source>
        <translation>ungültige Spielnummer: %1</translation>
    </message>
    <message>
        <source>bad range: %1 (FIRST-LAST, 1 to 999999999)</source>
        <translation>ungültiger Bereich: %1 (VON-BIS, 1 bis 999999999)</translation>
    </message>
    <message>
        <source>bad number of seconds: %1</source>
        <translation>ungültige Zahl von Sekunden: %1</translation>
    </message>
    <message>
        <source>bad number of nodes: %1</source>
        <translation>ungültige Zahl von Stellungen: %1</translation>
    </message>
    <message>
        <source>bad number of jobs: %1</source>
        <translation>ungültige Zahl von Threads: %1</translation>
    </message>
    <message>
        <source>bad number of suits: %1 (1, 2 or 4)</source>
        <translation>ungültige Zahl von Farben: %1 (1, 2 oder 4)</translation>
    </message>
    <message>
        <source>unknown option: %1</source>
        <translation>unbekannte Option: %1</translation>
    </message>
    <message>
        <source>nothing to do</source>
        <translation>nichts zu tun</translation>
    </message>
    <message>
        <source>--out goes with one game or deal</source>
        <translation>--out geht nur mit einem Spiel oder einer Verteilung</translation>
    </message>
    <message>
        <source>--hint goes with one game or deal</source>
        <translation>--hint geht nur mit einem Spiel oder einer Verteilung</translation>
    </message>
    <message>
        <source>--hint takes no --seconds or --nodes</source>
        <translation>--hint nimmt weder --seconds noch --nodes</translation>
    </message>
    <message>
        <source>--out-dir goes with --play</source>
        <translation>--out-dir geht nur mit --play</translation>
    </message>
    <message>
        <source>--jobs goes with --judge or --play</source>
        <translation>--jobs geht nur mit --judge oder --play</translation>
    </message>
    <message>
        <source>--suits goes with a deal or a range; a saved game knows its own</source>
        <translation>--suits geht nur mit einer Verteilung oder einem Bereich; ein gespeichertes Spiel kennt seine Farben selbst</translation>
    </message>
    <message>
        <source>--nodes goes with a game, a deal or --judge</source>
        <translation>--nodes geht nur mit einem Spiel, einer Verteilung oder --judge</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 lässt sich nicht schreiben: %2</translation>
    </message>
    <message>
        <source>the game refused the solver&apos;s line; counted as unknown</source>
        <translation>das Spiel hat die Züge des Lösers abgelehnt; gezählt als unbekannt</translation>
    </message>
    <message>
        <source>no winning line, %1 not written</source>
        <translation>kein Weg zum Sieg, %1 nicht geschrieben</translation>
    </message>
    <message>
        <source>the game is won; no hint</source>
        <translation>das Spiel ist gewonnen; kein Tipp</translation>
    </message>
    <message>
        <source>no move to make, %1 not written</source>
        <translation>kein Zug möglich, %1 nicht geschrieben</translation>
    </message>
    <message>
        <source>the game refused the hint&apos;s move, %1 not written</source>
        <translation>das Spiel hat den Zug des Tipps abgelehnt, %1 nicht geschrieben</translation>
    </message>
    <message>
        <source>the game refused the solver&apos;s line</source>
        <translation>das Spiel hat die Züge des Lösers abgelehnt</translation>
    </message>
    <message>
        <source>--analyse goes with one saved game, without --hint</source>
        <translation>--analyse geht nur mit einem gespeicherten Spiel, ohne --hint</translation>
    </message>
    <message>
        <source>usage: tarlen-solve GAME.SOL [--out WON.SOL] [--seconds S] [--nodes K]
       tarlen-solve --deal N [--out WON.SOL] [--seconds S] [--nodes K]
       tarlen-solve GAME.SOL --hint [--out NEXT.SOL]
       tarlen-solve --deal N --hint [--out NEXT.SOL]
       tarlen-solve GAME.SOL --analyse [--out WON.SOL] [--seconds S] [--nodes K]
       tarlen-solve --judge FIRST-LAST [--seconds S] [--nodes K] [--jobs J]
       tarlen-solve --play FIRST-LAST [--out-dir D] [--jobs J] [--strength]
       tarlen-solve --help | --version
A deal, --judge and --play take --suits 1, 2 or 4 (4 by default); a saved
game knows its own. Deal numbers run from 1 to 999999999. The search stops
after S seconds (10 by default); --nodes alone bounds it by positions only,
so that its answer is the same on any machine, and with --seconds by
whichever comes first. --hint prints the hint the game would give, and with
--out saves the game with that move made. --jobs shares a range among J
threads (all cores by default); what is printed and written is the same
with any number. --strength lets --play and --hint look further, at
several times the time.
--analyse looks back through the game for the move that lost it, within K
positions (the window&apos;s own budget by default); --out saves the game up to
the last table that could be won, followed by a win from there.
</source>
        <translation>Aufruf: tarlen-solve SPIEL.SOL [--out SIEG.SOL] [--seconds S] [--nodes K]
        tarlen-solve --deal N [--out SIEG.SOL] [--seconds S] [--nodes K]
        tarlen-solve SPIEL.SOL --hint [--out WEITER.SOL]
        tarlen-solve --deal N --hint [--out WEITER.SOL]
        tarlen-solve SPIEL.SOL --analyse [--out LINIE.SOL] [--seconds S] [--nodes K]
        tarlen-solve --judge VON-BIS [--seconds S] [--nodes K] [--jobs J]
        tarlen-solve --play VON-BIS [--out-dir D] [--jobs J] [--strength]
        tarlen-solve --help | --version
Eine Verteilung, --judge und --play nehmen --suits 1, 2 oder 4 (Standard: 4);
ein gespeichertes Spiel kennt seine Farben selbst. Die Spielnummern reichen von
1 bis 999999999. Die Suche endet nach S Sekunden (Standard: 10); --nodes allein
begrenzt sie nur durch die Zahl der Stellungen (so ist die Antwort auf jedem
Rechner gleich), zusammen mit --seconds durch die Grenze, die zuerst erreicht
ist. --hint gibt den Tipp aus, den das Spiel geben würde, und speichert mit
--out das Spiel mit diesem Zug. --jobs teilt einen Bereich auf J Threads auf
(Standard: einer je Kern); Ausgabe und Dateien hängen nicht von J ab.
--strength lässt --play und --hint weiter vorausschauen, bei mehrfacher Zeit.
--analyse sucht im Spielverlauf den Zug, der das Spiel verloren hat, mit
höchstens K Stellungen (Standard: so viele wie das Fenster); --out speichert
das Spiel bis zum letzten gewinnbaren Tisch und von dort einen Weg zum Sieg.
</translation>
    </message>
    <message>
        <source>--strength goes with --play or --hint</source>
        <translation>--strength geht nur mit --play oder --hint</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message numerus="yes">
        <source>Это можно покласть в %n стопоку</source>
        <translation>
            <numerusform>Kannste auf %n Stapel legen</numerusform>
            <numerusform>Kannste auf %n Stapel legen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n место ждет это</source>
        <translation>
            <numerusform>%n Platz wartet darauf</numerusform>
            <numerusform>%n Plätze warten darauf</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Можно положить. (%n место)</source>
        <translation>
            <numerusform>Passt. (%n Platz)</numerusform>
            <numerusform>Passt. (%n Plätze)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Имеется %n место для этой пачки</source>
        <translation>
            <numerusform>Für dieses Päckchen steht %n Platz zur Verfügung</numerusform>
            <numerusform>Für dieses Päckchen stehen %n Plätze zur Verfügung</numerusform>
        </translation>
    </message>
    <message>
        <source>Число возможных кандидатов :%1</source>
        <translation>Anzahl möglicher Kandidaten: %1</translation>
    </message>
    <message>
        <source>Никуда не поставишь</source>
        <translation>Das kriegst du nirgends hin</translation>
    </message>
    <message>
        <source>Это не перетаскивается</source>
        <translation>Die rührt sich nicht vom Fleck</translation>
    </message>
    <message>
        <source>Просто так посмотри</source>
        <translation>Nur mal gucken, was?</translation>
    </message>
    <message>
        <source>Это невозможно никуда покласть</source>
        <translation>Dafür gibt es keinen Platz auf der Welt</translation>
    </message>
    <message>
        <source>Отпусти ее пожалуйста</source>
        <translation>Lass sie bitte los</translation>
    </message>
    <message>
        <source>Раздача успешно завершена</source>
        <translation>Austeilen erfolgreich abgeschlossen</translation>
    </message>
    <message>
        <source>Состояние:- начало игры</source>
        <translation>Status:- Spielbeginn</translation>
    </message>
    <message>
        <source>С этого и начнем</source>
        <translation>Damit fangen wir an</translation>
    </message>
    <message>
        <source>Вот такой расклад у нас нынче</source>
        <translation>So liegen die Karten heute</translation>
    </message>
    <message>
        <source>Роздано. Можно начинать</source>
        <translation>Ausgeteilt. Los geht&apos;s</translation>
    </message>
</context>
<context>
    <name>SpokenNames</name>
    <message>
        <source>колода пуста</source>
        <translation>Talon leer</translation>
    </message>
    <message numerus="yes">
        <source>колода: %n раздача</source>
        <comment>rows left to deal</comment>
        <translation>
            <numerusform>Talon: noch %n Reihe</numerusform>
            <numerusform>Talon: noch %n Reihen</numerusform>
        </translation>
    </message>
    <message>
        <source>пустой столбец %1</source>
        <translation>leere Spalte %1</translation>
    </message>
    <message>
        <source>столбец %1</source>
        <translation>Spalte %1</translation>
    </message>
    <message>
        <source>место для масти %1</source>
        <translation>Ablagestapel %1</translation>
    </message>
    <message>
        <source>пусто</source>
        <translation>leer</translation>
    </message>
    <message numerus="yes">
        <source>%n карта</source>
        <comment>cards in the stock</comment>
        <translation>
            <numerusform>%n Karte</numerusform>
            <numerusform>%n Karten</numerusform>
        </translation>
    </message>
    <message>
        <source>собраны %1</source>
        <comment>a complete suit: собраны черви</comment>
        <translation>%1 fertig</translation>
    </message>
    <message>
        <source>открыта: %1</source>
        <translation>aufgedeckt: %1</translation>
    </message>
    <message>
        <source>открыты: %1</source>
        <translation>aufgedeckt: %1</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the names of open cards</comment>
        <translation>, </translation>
    </message>
    <message numerus="yes">
        <source>%n закрытая</source>
        <comment>face-down cards in a column</comment>
        <translation>
            <numerusform>%n verdeckt</numerusform>
            <numerusform>%n verdeckt</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>the face-down cards, then the open ones</comment>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>О программе</source>
        <translation>Über das Programm</translation>
    </message>
    <message>
        <source>Игрушка &quot;Tarlen&quot;.   v%1</source>
        <translation>Das Spielchen &quot;Tarlen&quot;.   v%1</translation>
    </message>
    <message>
        <source>© Tarlen, свободная программа</source>
        <translation>© Tarlen, freie Software</translation>
    </message>
    <message>
        <source>Автор: команда Tarlen</source>
        <translation>Autor: das Tarlen-Team</translation>
    </message>
    <message>
        <source>Home Page</source>
        <translation>Homepage</translation>
    </message>
    <message>
        <source>Почта</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TAnalysisAid</name>
    <message>
        <source>Разбираю партию...</source>
        <translation>Analysiere das Spiel...</translation>
    </message>
    <message>
        <source>Эту партию ещё можно выиграть: ни один ход её не проиграл.</source>
        <translation>Dieses Spiel ist noch zu gewinnen: kein Zug hat es verloren.</translation>
    </message>
    <message>
        <source>Эту раздачу нельзя было выиграть никак: выигрыша не было уже с первого хода.</source>
        <translation>Diese Verteilung war gar nicht zu gewinnen: schon ab dem ersten Zug gab es keinen Sieg.</translation>
    </message>
    <message>
        <source>Партию можно было выиграть до хода %1: %2. После этого хода выигрыша уже не было.</source>
        <extracomment>%1: the move&apos;s number, %2: the move in the hint&apos;s words</extracomment>
        <translation>Das Spiel war bis Zug %1 zu gewinnen: %2. Nach diesem Zug gab es keinen Sieg mehr.</translation>
    </message>
    <message>
        <source>Разбор не успел найти ход, который проиграл партию. Доказано, что до хода %1 (%2) её ещё можно было выиграть.</source>
        <extracomment>%1: the move&apos;s number, %2: the move in the hint&apos;s words</extracomment>
        <translation>Die Analyse hatte keine Zeit mehr, den Zug zu finden, der das Spiel verloren hat. Bewiesen ist, dass es bis Zug %1 (%2) noch zu gewinnen war.</translation>
    </message>
    <message>
        <source>Разбор не успел: выигрыша не нашлось, но и проигрыш с первого хода не доказан.</source>
        <translation>Die Analyse hatte keine Zeit mehr: Sie fand keinen Sieg, konnte aber auch nicht beweisen, dass das Spiel ab dem ersten Zug verloren war.</translation>
    </message>
    <message>
        <source>Как стоит сейчас, партия проиграна.</source>
        <translation>So wie es jetzt steht, ist das Spiel verloren.</translation>
    </message>
    <message>
        <source>После хода %1 выигрыша уже нет.</source>
        <translation>Nach Zug %1 gibt es keinen Sieg mehr.</translation>
    </message>
</context>
<context>
    <name>TDemonstration</name>
    <message>
        <source>Полезных ходов больше не осталось: демонстрация окончена</source>
        <translation>Kein nützlicher Zug mehr übrig: Die Vorführung ist zu Ende</translation>
    </message>
    <message>
        <source>Демонстрация: играет компьютер</source>
        <translation>Vorführung: Der Computer spielt</translation>
    </message>
    <message>
        <source>Демонстрация окончена</source>
        <translation>Die Vorführung ist zu Ende</translation>
    </message>
    <message>
        <source>Демонстрация остановилась: ход не удался</source>
        <translation>Die Vorführung hat angehalten: Ein Zug ging nicht durch</translation>
    </message>
    <message>
        <source>Демонстрация: %1</source>
        <extracomment>%1: the move, in the hint&apos;s words (&quot;положи восьмёрку треф на девятку червей&quot;)</extracomment>
        <translation>Vorführung: %1</translation>
    </message>
    <message>
        <source>Демонстрация выиграла партию</source>
        <translation>Die Vorführung hat das Spiel gewonnen</translation>
    </message>
    <message>
        <source>Демонстрация остановлена</source>
        <translation>Die Vorführung wurde angehalten</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Новая игра</source>
        <translation>Neues Spiel</translation>
    </message>
    <message>
        <source>Рестарт</source>
        <translation>Neustart</translation>
    </message>
    <message>
        <source>Сохранить</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Загрузить</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>Таблица чемпионов</source>
        <translation>Bestenliste</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Подсказка</source>
        <translation>Tipp</translation>
    </message>
    <message>
        <source>Можно ли выиграть?</source>
        <translation>Noch zu gewinnen?</translation>
    </message>
    <message>
        <source>Демонстрация</source>
        <translation>Vorführung</translation>
    </message>
    <message>
        <source>Разбор партии</source>
        <translation>Spielanalyse</translation>
    </message>
    <message>
        <source>Продолжать начатую игру</source>
        <translation>Begonnenes Spiel fortsetzen</translation>
    </message>
    <message>
        <source>Убирать собранные масти</source>
        <translation>Fertige Farben ablegen</translation>
    </message>
    <message>
        <source>Анимация</source>
        <translation>Animation</translation>
    </message>
    <message>
        <source>Карты по размеру окна</source>
        <translation>Karten ans Fenster anpassen</translation>
    </message>
    <message>
        <source>Выбрать игру...</source>
        <translation>Spiel wählen...</translation>
    </message>
    <message>
        <source>Статистика</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Card saver</source>
        <translation>Kartenschoner</translation>
    </message>
    <message>
        <source>Настройки...</source>
        <translation>Einstellungen...</translation>
    </message>
    <message>
        <source>Содержание</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>Über das Programm</translation>
    </message>
    <message>
        <source>Выход !!!</source>
        <translation>Beenden!!!</translation>
    </message>
    <message>
        <source>Решатель смотрит на все карты, и на закрытые тоже</source>
        <translation>Der Löser sieht alle Karten, auch die verdeckten</translation>
    </message>
    <message>
        <source>Компьютер играет сам, видя только открытые карты; любая клавиша его остановит</source>
        <translation>Der Computer spielt allein und sieht nur die aufgedeckten Karten; jede Taste hält ihn an</translation>
    </message>
    <message>
        <source>Только цвет</source>
        <translation>Nur Farbe</translation>
    </message>
    <message>
        <source>Фон    %1</source>
        <translation>Bild %1</translation>
    </message>
    <message>
        <source>Градиент</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>Радуга</source>
        <translation>Regenbogen</translation>
    </message>
    <message>
        <source>Файл</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Игра</source>
        <translation>Spiel</translation>
    </message>
    <message>
        <source>Параметры</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Картинка</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>Масти новой игры</source>
        <translation>Farben des nächsten Spiels</translation>
    </message>
    <message>
        <source>Одна масть</source>
        <translation>Eine Farbe</translation>
    </message>
    <message>
        <source>Две масти</source>
        <translation>Zwei Farben</translation>
    </message>
    <message>
        <source>Четыре масти</source>
        <translation>Vier Farben</translation>
    </message>
    <message>
        <source>Справка</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>---Нет---</source>
        <translation>---Keiner---</translation>
    </message>
    <message>
        <source>Фон 1</source>
        <translation>Bild 1</translation>
    </message>
    <message>
        <source>Фон 2</source>
        <translation>Bild 2</translation>
    </message>
    <message>
        <source>Фон 3</source>
        <translation>Bild 3</translation>
    </message>
    <message>
        <source>Фон 4</source>
        <translation>Bild 4</translation>
    </message>
    <message>
        <source>Фон 5</source>
        <translation>Bild 5</translation>
    </message>
    <message>
        <source>Фон 6</source>
        <translation>Bild 6</translation>
    </message>
    <message>
        <source>Фон 7</source>
        <translation>Bild 7</translation>
    </message>
    <message>
        <source>Настройки</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Neues Spiel</translation>
    </message>
    <message>
        <source>Restart game</source>
        <translation>Spiel neu starten</translation>
    </message>
    <message>
        <source>Save game</source>
        <translation>Spiel speichern</translation>
    </message>
    <message>
        <source>Load game</source>
        <translation>Spiel laden</translation>
    </message>
    <message>
        <source>Undo (U)</source>
        <translation>Rückgängig (U)</translation>
    </message>
    <message>
        <source>Redo (R)</source>
        <translation>Wiederholen (R)</translation>
    </message>
    <message>
        <source>Подсказка (H)</source>
        <translation>Tipp (H)</translation>
    </message>
    <message>
        <source>Номер игры (от %1 до %2):</source>
        <translation>Spielnummer (%1 bis %2):</translation>
    </message>
    <message>
        <source>Номер игры — целое число от 1 до 999 999 999.</source>
        <translation>Die Spielnummer ist eine ganze Zahl von 1 bis 999 999 999.</translation>
    </message>
    <message>
        <source>Выбрать игру</source>
        <translation>Spiel wählen</translation>
    </message>
    <message>
        <source>Ищу выигрышную раскладку...</source>
        <translation>Suche eine gewinnbare Verteilung...</translation>
    </message>
    <message>
        <source>Не удалось найти раскладку, которая наверняка сходится. Сдаю обычную.</source>
        <translation>Keine Verteilung gefunden, die sicher aufgeht. Ich teile eine gewöhnliche aus.</translation>
    </message>
    <message>
        <source>Как в системе</source>
        <translation>Wie das System</translation>
    </message>
    <message>
        <source>Язык</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Язык игры сменится при следующем её запуске.</source>
        <translation>Die Sprache des Spiels wechselt beim nächsten Start.</translation>
    </message>
    <message>
        <source>Справка не найдена: файла %1 нет.</source>
        <translation>Hilfe nicht gefunden: Die Datei %1 gibt es nicht.</translation>
    </message>
    <message>
        <source>Не удалось открыть справку: на этом компьютере нет программы, которая показывает страницы HTML.
Справка лежит здесь:
%1</source>
        <translation>Die Hilfe ließ sich nicht öffnen: Auf diesem Computer gibt es kein Programm, das HTML-Seiten anzeigt.
Die Hilfe liegt hier:
%1</translation>
    </message>
    <message>
        <source>Moves:%1</source>
        <translation>Züge:%1</translation>
    </message>
    <message>
        <source>Undo moves:%1</source>
        <translation>Rücknahmen:%1</translation>
    </message>
    <message>
        <source>Игра № %1</source>
        <translation>Spiel Nr. %1</translation>
    </message>
    <message numerus="yes">
        <source>Игра № %1, %n масть</source>
        <comment>the deal&apos;s number and its suits</comment>
        <translation>
            <numerusform>Spiel Nr. %1, %n Farbe</numerusform>
            <numerusform>Spiel Nr. %1, %n Farben</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n масть</source>
        <comment>a loaded game&apos;s suits</comment>
        <translation>
            <numerusform>%n Farbe</numerusform>
            <numerusform>%n Farben</numerusform>
        </translation>
    </message>
    <message>
        <source>Возникает вопрос: Sure ?</source>
        <translation>Da stellt sich die Frage: Sure ?</translation>
    </message>
    <message>
        <source>Эта победа не твоя: партию доигрывал или разбирал компьютер, и в таблицу чемпионов она не идёт</source>
        <translation>Dieser Sieg gehört nicht dir: Der Computer hat das Spiel zu Ende gespielt oder analysiert, darum kommt er nicht in die Bestenliste</translation>
    </message>
    <message>
        <source>В столбец %1 это не положишь</source>
        <translation>In Spalte %1 kannst du das nicht legen</translation>
    </message>
    <message>
        <source>Файл настроек</source>
        <translation>Die Einstellungsdatei</translation>
    </message>
    <message>
        <source>Новый масштаб вступит в силу при следующем запуске игры.</source>
        <translation>Die neue Skalierung gilt ab dem nächsten Start des Spiels.</translation>
    </message>
    <message>
        <source>Масштаб %1 не помещается на этом экране: окно открыто в масштабе %2.</source>
        <translation>Die Skalierung %1 passt nicht auf diesen Bildschirm: Das Fenster ist mit %2 geöffnet.</translation>
    </message>
    <message>
        <source>Масштаб %1 не поместится на этом экране: при следующем запуске окно откроется в самом крупном масштабе, какой поместится.</source>
        <translation>Die Skalierung %1 passt nicht auf diesen Bildschirm: Beim nächsten Start öffnet sich das Fenster in der größten Skalierung, die passt.</translation>
    </message>
    <message>
        <source>Масштаб</source>
        <translation>Skalierung</translation>
    </message>
    <message>
        <source>%1 — не поместится на этом экране</source>
        <translation>%1 — passt nicht auf diesen Bildschirm</translation>
    </message>
    <message>
        <source>ru</source>
        <comment>the code of this translation&apos;s language: en, de, pl, zh_CN...</comment>
        <translation>de</translation>
    </message>
    <message>
        <source>Колода не открылась, карты пока свои. %1</source>
        <translation>Das Kartendeck ließ sich nicht öffnen; vorerst bleiben die Karten des Spiels. %1</translation>
    </message>
    <message>
        <source>Колода не подошла, карты остаются прежними. %1</source>
        <translation>Das Kartendeck lässt sich nicht verwenden; die Karten bleiben, wie sie waren. %1</translation>
    </message>
    <message>
        <source>Колода</source>
        <translation>Kartendeck</translation>
    </message>
    <message>
        <source>Рубашка колоды</source>
        <translation>Rücken des Kartendecks</translation>
    </message>
</context>
<context>
    <name>TForm5</name>
    <message>
        <source>Место</source>
        <translation>Platz</translation>
    </message>
    <message>
        <source>Имя</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Результат</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Обнулить</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Закрой</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Список чемпионов — одна масть</source>
        <translation>Bestenliste — eine Farbe</translation>
    </message>
    <message>
        <source>Список чемпионов — две масти</source>
        <translation>Bestenliste — zwei Farben</translation>
    </message>
    <message>
        <source>Список чемпионов</source>
        <translation>Bestenliste</translation>
    </message>
    <message>
        <source>Файл таблицы чемпионов</source>
        <translation>Die Datei der Bestenliste</translation>
    </message>
</context>
<context>
    <name>TGameLessons</name>
    <message>
        <source>Разбор партии смотрит на все карты, и на закрытые тоже. После него эта партия уже не будет считаться твоей: в таблицу чемпионов она не попадёт, а в статистике будет считаться невыигранной.

Разобрать партию?</source>
        <translation>Die Spielanalyse sieht alle Karten, auch die verdeckten. Danach gilt dieses Spiel nicht mehr als deins: Es kommt nicht in die Bestenliste, und die Statistik zählt es als nicht gewonnen.

Spiel analysieren?</translation>
    </message>
    <message>
        <source>Стол перед ходом %1. Отмеченный ход проиграл партию: сыграй иначе</source>
        <translation>Der Tisch vor Zug %1. Der markierte Zug hat das Spiel verloren: Versuch es hier anders</translation>
    </message>
    <message>
        <source>Стол перед ходом %1: отсюда партию ещё можно выиграть</source>
        <translation>Der Tisch vor Zug %1: Von hier aus ist das Spiel noch zu gewinnen</translation>
    </message>
    <message>
        <source>Вернуться и сыграть иначе</source>
        <translation>Zurück und anders spielen</translation>
    </message>
    <message>
        <source>Показать выигрыш</source>
        <translation>Lösung zeigen</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>TGameStatistics</name>
    <message>
        <source>Файл статистики</source>
        <translation>Die Statistikdatei</translation>
    </message>
</context>
<context>
    <name>THint</name>
    <message>
        <source>Дай подумать...</source>
        <translation>Lass mich nachdenken...</translation>
    </message>
    <message numerus="yes">
        <source>Совет: положи %3 в пустой столбец %2</source>
        <comment>%n: the cards that move</comment>
        <translation>
            <numerusform>Tipp: %3 in die leere Spalte %2 legen</numerusform>
            <numerusform>Tipp: %3 in die leere Spalte %2 legen (%n Karten)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Совет: положи %3 на %4</source>
        <comment>%n: the cards that move</comment>
        <translation>
            <numerusform>Tipp: %3 auf %4 legen</numerusform>
            <numerusform>Tipp: %3 auf %4 legen (%n Karten)</numerusform>
        </translation>
    </message>
    <message>
        <source>Совет: убери собранные %2 из столбца %1</source>
        <translation>Tipp: fertige Farbe %2 aus Spalte %1 ablegen</translation>
    </message>
    <message>
        <source>Совет: сдай новый ряд</source>
        <translation>Tipp: neue Reihe austeilen</translation>
    </message>
    <message>
        <source>Полезных ходов больше не осталось</source>
        <translation>Kein nützlicher Zug mehr übrig</translation>
    </message>
    <message numerus="yes">
        <source>положи %3 в пустой столбец %2</source>
        <comment>%n: the cards that move</comment>
        <translation>
            <numerusform>%3 in die leere Spalte %2 legen</numerusform>
            <numerusform>%3 in die leere Spalte %2 legen (%n Karten)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>положи %3 на %4</source>
        <comment>%n: the cards that move</comment>
        <translation>
            <numerusform>%3 auf %4 legen</numerusform>
            <numerusform>%3 auf %4 legen (%n Karten)</numerusform>
        </translation>
    </message>
    <message>
        <source>убери собранные %2 из столбца %1</source>
        <translation>fertige Farbe %2 aus Spalte %1 ablegen</translation>
    </message>
    <message>
        <source>сдай новый ряд</source>
        <translation>neue Reihe austeilen</translation>
    </message>
</context>
<context>
    <name>TKeptGameFile</name>
    <message>
        <source>Файл начатой партии</source>
        <translation>Die Datei des begonnenen Spiels</translation>
    </message>
    <message>
        <source>Игра уже открыта в %1 окнах: партия этого окна не будет сохранена до следующего запуска.</source>
        <translation>Das Spiel ist schon in %1 Fenstern offen: Das Spiel dieses Fensters wird nicht für den nächsten Start aufbewahrt.</translation>
    </message>
</context>
<context>
    <name>TRubDlg</name>
    <message>
        <source>Яркость:%1</source>
        <translation>Helligkeit:%1</translation>
    </message>
    <message>
        <source>Настроечки</source>
        <translation>Stellschrauben</translation>
    </message>
    <message>
        <source>Рубашка</source>
        <translation>Kartenrücken</translation>
    </message>
    <message>
        <source>Мои слова </source>
        <translation>Meine Worte</translation>
    </message>
    <message>
        <source>Вопрос при рестарте</source>
        <translation>Vor Neustart fragen</translation>
    </message>
    <message>
        <source>Только выигрышные
раскладки</source>
        <translation>Nur gewinnbare
Verteilungen</translation>
    </message>
    <message>
        <source>Цвет стола</source>
        <translation>Tischfarbe</translation>
    </message>
    <message>
        <source>Выбор</source>
        <translation>Wahl</translation>
    </message>
    <message>
        <source>Радуга</source>
        <translation>Regenbogen</translation>
    </message>
    <message>
        <source> Градиент </source>
        <translation> Verlauf </translation>
    </message>
    <message>
        <source>Верх</source>
        <translation>Oben</translation>
    </message>
    <message>
        <source>Низ</source>
        <translation>Unten</translation>
    </message>
    <message>
        <source>Библиотека картинок</source>
        <translation>Bildbibliothek</translation>
    </message>
    <message>
        <source>Подключить</source>
        <translation>Einbinden</translation>
    </message>
    <message>
        <source>Масти</source>
        <translation>Farben</translation>
    </message>
    <message>
        <source>Одна масть</source>
        <translation>Eine Farbe</translation>
    </message>
    <message>
        <source>Две масти</source>
        <translation>Zwei Farben</translation>
    </message>
    <message>
        <source>Четыре масти</source>
        <translation>Vier Farben</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Уйди</source>
        <translation>Geh weg</translation>
    </message>
    <message>
        <source>Не показывать это окно перед новой игрой</source>
        <translation>Dieses Fenster vor einem neuen Spiel nicht zeigen</translation>
    </message>
    <message>
        <source>Pictures library (dtop*.dll)</source>
        <translation>Bildbibliothek (dtop*.dll)</translation>
    </message>
    <message>
        <source>Библиотека должна находиться в папке программы</source>
        <translation>Die Bibliothek muss im Ordner des Programms liegen</translation>
    </message>
    <message>
        <source>Колода</source>
        <translation>Kartendeck</translation>
    </message>
    <message>
        <source>Рубашка колоды</source>
        <translation>Rücken des Kartendecks</translation>
    </message>
    <message>
        <source>%1 (не найдена)</source>
        <translation>%1 (nicht gefunden)</translation>
    </message>
</context>
<context>
    <name>TSavedGames</name>
    <message>
        <source>Save current game</source>
        <translation>Aktuelles Spiel speichern</translation>
    </message>
    <message>
        <source>Open saved game</source>
        <translation>Gespeichertes Spiel öffnen</translation>
    </message>
    <message>
        <source>Tarlen solitare (*.SOL)</source>
        <translation>Tarlen-Spielstände (*.SOL)</translation>
    </message>
    <message>
        <source>Tarlen Solitare (*.SOL)</source>
        <translation>Tarlen-Spielstände (*.SOL)</translation>
    </message>
    <message>
        <source>В файл партии помещается не больше %1 ходов.</source>
        <translation>Eine Spieldatei fasst höchstens %1 Züge.</translation>
    </message>
</context>
<context>
    <name>TStatDlg</name>
    <message>
        <source>Статистика</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Сыграно игр:</source>
        <translation>Gespielt:</translation>
    </message>
    <message>
        <source>Выиграно:</source>
        <translation>Gewonnen:</translation>
    </message>
    <message>
        <source>Процент побед:</source>
        <translation>Gewinnquote:</translation>
    </message>
    <message>
        <source>Побед подряд сейчас:</source>
        <translation>Aktuelle Siegesserie:</translation>
    </message>
    <message>
        <source>Больше всего побед подряд:</source>
        <translation>Längste Siegesserie:</translation>
    </message>
    <message>
        <source>Одна масть</source>
        <translation>Eine Farbe</translation>
    </message>
    <message>
        <source>Две масти</source>
        <translation>Zwei Farben</translation>
    </message>
    <message>
        <source>Четыре масти</source>
        <translation>Vier Farben</translation>
    </message>
</context>
<context>
    <name>TWinCheck</name>
    <message>
        <source>Считаю ходы...</source>
        <translation>Zähle die Züge...</translation>
    </message>
    <message>
        <source>Эту партию ещё можно выиграть</source>
        <translation>Dieses Spiel ist noch zu gewinnen</translation>
    </message>
    <message>
        <source>Эту партию уже не выиграть</source>
        <translation>Dieses Spiel ist nicht mehr zu gewinnen</translation>
    </message>
    <message>
        <source>Не знаю: поиск не успел</source>
        <translation>Weiß nicht: Die Suche hatte keine Zeit mehr</translation>
    </message>
</context>
<context>
    <name>TableAccessible</name>
    <message>
        <source>стол</source>
        <translation>Tisch</translation>
    </message>
</context>
</TS>
