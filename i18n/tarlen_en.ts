<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="ru_RU">
<context>
    <name>CardNames</name>
    <message>
        <source>двойка</source>
        <translation>two</translation>
    </message>
    <message>
        <source>тройка</source>
        <translation>three</translation>
    </message>
    <message>
        <source>четвёрка</source>
        <translation>four</translation>
    </message>
    <message>
        <source>пятёрка</source>
        <translation>five</translation>
    </message>
    <message>
        <source>шестёрка</source>
        <translation>six</translation>
    </message>
    <message>
        <source>семёрка</source>
        <translation>seven</translation>
    </message>
    <message>
        <source>восьмёрка</source>
        <translation>eight</translation>
    </message>
    <message>
        <source>девятка</source>
        <translation>nine</translation>
    </message>
    <message>
        <source>десятка</source>
        <translation>ten</translation>
    </message>
    <message>
        <source>валет</source>
        <translation>jack</translation>
    </message>
    <message>
        <source>дама</source>
        <translation>queen</translation>
    </message>
    <message>
        <source>король</source>
        <translation>king</translation>
    </message>
    <message>
        <source>туз</source>
        <translation>ace</translation>
    </message>
    <message>
        <source>пик</source>
        <translation>spades</translation>
    </message>
    <message>
        <source>треф</source>
        <translation>clubs</translation>
    </message>
    <message>
        <source>бубен</source>
        <translation>diamonds</translation>
    </message>
    <message>
        <source>червей</source>
        <translation>hearts</translation>
    </message>
    <message>
        <source>пики</source>
        <translation>spades</translation>
    </message>
    <message>
        <source>трефы</source>
        <translation>clubs</translation>
    </message>
    <message>
        <source>бубны</source>
        <translation>diamonds</translation>
    </message>
    <message>
        <source>черви</source>
        <translation>hearts</translation>
    </message>
    <message>
        <source>закрытая карта</source>
        <translation>face-down card</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a card&apos;s rank, then its suit: дама пик</comment>
        <translation>%1 of %2</translation>
    </message>
    <message>
        <source>двойку</source>
        <translation>two</translation>
    </message>
    <message>
        <source>тройку</source>
        <translation>three</translation>
    </message>
    <message>
        <source>четвёрку</source>
        <translation>four</translation>
    </message>
    <message>
        <source>пятёрку</source>
        <translation>five</translation>
    </message>
    <message>
        <source>шестёрку</source>
        <translation>six</translation>
    </message>
    <message>
        <source>семёрку</source>
        <translation>seven</translation>
    </message>
    <message>
        <source>восьмёрку</source>
        <translation>eight</translation>
    </message>
    <message>
        <source>девятку</source>
        <translation>nine</translation>
    </message>
    <message>
        <source>десятку</source>
        <translation>ten</translation>
    </message>
    <message>
        <source>валета</source>
        <translation>jack</translation>
    </message>
    <message>
        <source>даму</source>
        <translation>queen</translation>
    </message>
    <message>
        <source>короля</source>
        <translation>king</translation>
    </message>
    <message>
        <source>туза</source>
        <translation>ace</translation>
    </message>
</context>
<context>
    <name>DataFolders</name>
    <message>
        <source>tarlen.html</source>
        <comment>the help page&apos;s file name</comment>
        <translation>tarlen_en.html</translation>
    </message>
</context>
<context>
    <name>Decks</name>
    <message>
        <source>Колода игры</source>
        <translation>The game&apos;s own deck</translation>
    </message>
    <message>
        <source>Колоды %1 нет.</source>
        <translation>There is no deck %1.</translation>
    </message>
    <message>
        <source>В колоде %1 нет описания index.desktop с файлом SVG.</source>
        <translation>The deck %1 has no index.desktop naming its SVG file.</translation>
    </message>
    <message>
        <source>Модуль колод %1 не загружается: %2</source>
        <translation>The deck module %1 does not load: %2</translation>
    </message>
    <message>
        <source>Модуль колод не найден (искали: %1).</source>
        <translation>The deck module was not found (looked for: %1).</translation>
    </message>
    <message>
        <source>Колода %1 не читается (файл больше %2 МБ или недоступен).</source>
        <translation>The deck %1 cannot be read (the file is over %2 MB or not accessible).</translation>
    </message>
    <message>
        <source>Файл колоды %1 — не SVG или повреждён.</source>
        <translation>The deck file %1 is not SVG, or is damaged.</translation>
    </message>
    <message>
        <source>Колода %1 открывается слишком долго.</source>
        <translation>The deck %1 takes too long to open.</translation>
    </message>
    <message>
        <source>В колоде %1 нет карты «%2».</source>
        <translation>The deck %1 has no card “%2”.</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Таблицу чемпионов сейчас пишет другая копия игры.</source>
        <translation>Another copy of the game is writing the champions table just now.</translation>
    </message>
    <message>
        <source>%1 not found</source>
        <translation>%1 not found</translation>
    </message>
    <message>
        <source>file %1
incorrect library format</source>
        <translation>file %1
incorrect library format</translation>
    </message>
    <message>
        <source>Error Writing File
%1
%2</source>
        <translation>Error Writing File
%1
%2</translation>
    </message>
    <message>
        <source>%1 испорчен.
Старый файл сохранён как
%2</source>
        <translation>%1 is damaged.
The old file is kept as
%2</translation>
    </message>
    <message>
        <source>Файл испорчен: строки, которых игра не могла записать, не показаны.</source>
        <translation>The file is damaged: rows the game could not have written are not shown.</translation>
    </message>
    <message>
        <source>Файл обрывается посреди записи.</source>
        <translation>Read beyond end of file</translation>
    </message>
    <message>
        <source>%1 не был файлом блокировки.
Он сохранён как
%2</source>
        <translation>%1 was not a lock file.
It is kept as
%2</translation>
    </message>
    <message>
        <source>Статистику сейчас пишет другая копия игры.</source>
        <translation>Another copy of the game is writing the statistics just now.</translation>
    </message>
    <message>
        <source>Это не обычный файл.</source>
        <translation>Not a regular file</translation>
    </message>
    <message>
        <source>Файл больше любого, что пишет игра.</source>
        <translation>The file is larger than any the game writes.</translation>
    </message>
    <message>
        <source>%1 не читается: %2
Старый файл сохранён как
%3</source>
        <translation>%1 cannot be read: %2
The old file is kept as
%3</translation>
    </message>
    <message>
        <source>%1: на его месте был не обычный файл.
Он сохранён как
%2</source>
        <translation>%1: something other than a regular file stood in its place.
It is kept as
%2</translation>
    </message>
    <message>
        <source>Домашняя папка не найдена: настройки, результаты и начатая партия сохранятся только до выхода из игры.</source>
        <translation>No home folder was found: the settings, the results and the unfinished game are kept only until the game ends.</translation>
    </message>
    <message>
        <source>%1 не файл блокировки, и убрать его нельзя; игра его не трогает.</source>
        <translation>%1 is not a lock file and cannot be moved; the game leaves it alone.</translation>
    </message>
    <message>
        <source>%1: на его месте была ссылка не на файл игры.
Она сохранена как
%2</source>
        <translation>%1: a link to no file of the game&apos;s stood in its place.
It is kept as
%2</translation>
    </message>
</context>
<context>
    <name>SolveTool</name>
    <message>
        <source>Incorrect format or error read file</source>
        <translation>Incorrect format or error read file</translation>
    </message>
    <message>
        <source>give one game, deal or range only</source>
        <translation>give one game, deal or range only</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 needs a value</translation>
    </message>
    <message>
        <source>bad deal number: %1</source>
        <translation>bad deal number: %1</translation>
    </message>
    <message>
        <source>bad range: %1 (FIRST-LAST, 1 to 999999999)</source>
        <translation>bad range: %1 (FIRST-LAST, 1 to 999999999)</translation>
    </message>
    <message>
        <source>bad number of seconds: %1</source>
        <translation>bad number of seconds: %1</translation>
    </message>
    <message>
        <source>bad number of nodes: %1</source>
        <translation>bad number of nodes: %1</translation>
    </message>
    <message>
        <source>bad number of jobs: %1</source>
        <translation>bad number of jobs: %1</translation>
    </message>
    <message>
        <source>bad number of suits: %1 (1, 2 or 4)</source>
        <translation>bad number of suits: %1 (1, 2 or 4)</translation>
    </message>
    <message>
        <source>unknown option: %1</source>
        <translation>unknown option: %1</translation>
    </message>
    <message>
        <source>nothing to do</source>
        <translation>nothing to do</translation>
    </message>
    <message>
        <source>--out goes with one game or deal</source>
        <translation>--out goes with one game or deal</translation>
    </message>
    <message>
        <source>--hint goes with one game or deal</source>
        <translation>--hint goes with one game or deal</translation>
    </message>
    <message>
        <source>--hint takes no --seconds or --nodes</source>
        <translation>--hint takes no --seconds or --nodes</translation>
    </message>
    <message>
        <source>--out-dir goes with --play</source>
        <translation>--out-dir goes with --play</translation>
    </message>
    <message>
        <source>--jobs goes with --judge or --play</source>
        <translation>--jobs goes with --judge or --play</translation>
    </message>
    <message>
        <source>--suits goes with a deal or a range; a saved game knows its own</source>
        <translation>--suits goes with a deal or a range; a saved game knows its own</translation>
    </message>
    <message>
        <source>--nodes goes with a game, a deal or --judge</source>
        <translation>--nodes goes with a game, a deal or --judge</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>cannot write %1: %2</translation>
    </message>
    <message>
        <source>the game refused the solver&apos;s line; counted as unknown</source>
        <translation>the game refused the solver&apos;s line; counted as unknown</translation>
    </message>
    <message>
        <source>no winning line, %1 not written</source>
        <translation>no winning line, %1 not written</translation>
    </message>
    <message>
        <source>the game is won; no hint</source>
        <translation>the game is won; no hint</translation>
    </message>
    <message>
        <source>no move to make, %1 not written</source>
        <translation>no move to make, %1 not written</translation>
    </message>
    <message>
        <source>the game refused the hint&apos;s move, %1 not written</source>
        <translation>the game refused the hint&apos;s move, %1 not written</translation>
    </message>
    <message>
        <source>the game refused the solver&apos;s line</source>
        <translation>the game refused the solver&apos;s line</translation>
    </message>
    <message>
        <source>--analyse goes with one saved game, without --hint</source>
        <translation>--analyse goes with one saved game, without --hint</translation>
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
        <translation>usage: tarlen-solve GAME.SOL [--out WON.SOL] [--seconds S] [--nodes K]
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
</translation>
    </message>
    <message>
        <source>--strength goes with --play or --hint</source>
        <translation>--strength goes with --play or --hint</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message numerus="yes">
        <source>Это можно покласть в %n стопоку</source>
        <translation>
            <numerusform>This fits on %n pile</numerusform>
            <numerusform>This fits on %n piles</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n место ждет это</source>
        <translation>
            <numerusform>%n place is waiting for this</numerusform>
            <numerusform>%n places are waiting for this</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Можно положить. (%n место)</source>
        <translation>
            <numerusform>It can go down. (%n place)</numerusform>
            <numerusform>It can go down. (%n places)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Имеется %n место для этой пачки</source>
        <translation>
            <numerusform>There is %n place for this bunch</numerusform>
            <numerusform>There are %n places for this bunch</numerusform>
        </translation>
    </message>
    <message>
        <source>Число возможных кандидатов :%1</source>
        <translation>Number of possible candidates: %1</translation>
    </message>
    <message>
        <source>Никуда не поставишь</source>
        <translation>Nowhere to put that</translation>
    </message>
    <message>
        <source>Это не перетаскивается</source>
        <translation>That one won&apos;t budge</translation>
    </message>
    <message>
        <source>Просто так посмотри</source>
        <translation>Just looking, are we?</translation>
    </message>
    <message>
        <source>Это невозможно никуда покласть</source>
        <translation>There&apos;s no place in the world for that</translation>
    </message>
    <message>
        <source>Отпусти ее пожалуйста</source>
        <translation>Let go of it, please</translation>
    </message>
    <message>
        <source>Раздача успешно завершена</source>
        <translation>Deal done. Good luck!</translation>
    </message>
    <message>
        <source>Состояние:- начало игры</source>
        <translation>Status: game on</translation>
    </message>
    <message>
        <source>С этого и начнем</source>
        <translation>Let&apos;s start with this lot</translation>
    </message>
    <message>
        <source>Вот такой расклад у нас нынче</source>
        <translation>So that&apos;s what the cards say today</translation>
    </message>
    <message>
        <source>Роздано. Можно начинать</source>
        <translation>Dealt. Off you go</translation>
    </message>
</context>
<context>
    <name>SpokenNames</name>
    <message>
        <source>колода пуста</source>
        <translation>stock is empty</translation>
    </message>
    <message numerus="yes">
        <source>колода: %n раздача</source>
        <comment>rows left to deal</comment>
        <translation>
            <numerusform>stock: %n deal</numerusform>
            <numerusform>stock: %n deals</numerusform>
        </translation>
    </message>
    <message>
        <source>место для масти %1</source>
        <translation>foundation %1</translation>
    </message>
    <message>
        <source>пусто</source>
        <translation>empty</translation>
    </message>
    <message numerus="yes">
        <source>%n карта</source>
        <comment>cards in the stock</comment>
        <translation>
            <numerusform>%n card</numerusform>
            <numerusform>%n cards</numerusform>
        </translation>
    </message>
    <message>
        <source>собраны %1</source>
        <comment>a complete suit: собраны черви</comment>
        <translation>%1 complete</translation>
    </message>
    <message>
        <source>открыта: %1</source>
        <translation>face up: %1</translation>
    </message>
    <message>
        <source>открыты: %1</source>
        <translation>face up: %1</translation>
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
            <numerusform>%n face down</numerusform>
            <numerusform>%n face down</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>the face-down cards, then the open ones</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>пустой столбец %1</source>
        <translation>empty column %1</translation>
    </message>
    <message>
        <source>столбец %1</source>
        <translation>column %1</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>О программе</source>
        <translation>About</translation>
    </message>
    <message>
        <source>© Tarlen, свободная программа</source>
        <translation>© Tarlen, free software</translation>
    </message>
    <message>
        <source>Автор: команда Tarlen</source>
        <translation>By the Tarlen team</translation>
    </message>
    <message>
        <source>Почта</source>
        <translation>Mail</translation>
    </message>
    <message>
        <source>Home Page</source>
        <translation>Home Page</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Игрушка &quot;Tarlen&quot;.   v%1</source>
        <translation>The &quot;Tarlen&quot; game.   v%1</translation>
    </message>
</context>
<context>
    <name>TAnalysisAid</name>
    <message>
        <source>Разбираю партию...</source>
        <translation>Analysing the game...</translation>
    </message>
    <message>
        <source>Эту партию ещё можно выиграть: ни один ход её не проиграл.</source>
        <translation>This game can still be won: no move has lost it.</translation>
    </message>
    <message>
        <source>Эту раздачу нельзя было выиграть никак: выигрыша не было уже с первого хода.</source>
        <translation>This deal could never be won: there was no win from the first move on.</translation>
    </message>
    <message>
        <source>Партию можно было выиграть до хода %1: %2. После этого хода выигрыша уже не было.</source>
        <extracomment>%1: the move&apos;s number, %2: the move in the hint&apos;s words</extracomment>
        <translation>The game could be won until move %1: %2. After that move there was no win any more.</translation>
    </message>
    <message>
        <source>Разбор не успел найти ход, который проиграл партию. Доказано, что до хода %1 (%2) её ещё можно было выиграть.</source>
        <extracomment>%1: the move&apos;s number, %2: the move in the hint&apos;s words</extracomment>
        <translation>The analysis ran out of time before it found the move that lost the game. It proved that the game could still be won until move %1 (%2).</translation>
    </message>
    <message>
        <source>Разбор не успел: выигрыша не нашлось, но и проигрыш с первого хода не доказан.</source>
        <translation>The analysis ran out of time: it found no win, and could not prove the game lost from the first move either.</translation>
    </message>
    <message>
        <source>Как стоит сейчас, партия проиграна.</source>
        <translation>As it stands now, the game is lost.</translation>
    </message>
    <message>
        <source>После хода %1 выигрыша уже нет.</source>
        <translation>After move %1 there is no win any more.</translation>
    </message>
</context>
<context>
    <name>TDemonstration</name>
    <message>
        <source>Полезных ходов больше не осталось: демонстрация окончена</source>
        <translation>No useful move is left: the demonstration is over</translation>
    </message>
    <message>
        <source>Демонстрация: играет компьютер</source>
        <translation>Demonstration: the computer plays</translation>
    </message>
    <message>
        <source>Демонстрация окончена</source>
        <translation>The demonstration is over</translation>
    </message>
    <message>
        <source>Демонстрация остановилась: ход не удался</source>
        <translation>The demonstration stopped: a move did not go through</translation>
    </message>
    <message>
        <source>Демонстрация: %1</source>
        <extracomment>%1: the move, in the hint&apos;s words (&quot;положи восьмёрку треф на девятку червей&quot;)</extracomment>
        <translation>Demonstration: %1</translation>
    </message>
    <message>
        <source>Демонстрация выиграла партию</source>
        <translation>The demonstration won the game</translation>
    </message>
    <message>
        <source>Демонстрация остановлена</source>
        <translation>The demonstration stopped</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Файл настроек</source>
        <translation>The settings file</translation>
    </message>
    <message>
        <source>Новая игра</source>
        <translation>New game</translation>
    </message>
    <message>
        <source>Рестарт</source>
        <translation>Restart</translation>
    </message>
    <message>
        <source>Сохранить</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Загрузить</source>
        <translation>Load</translation>
    </message>
    <message>
        <source>Таблица чемпионов</source>
        <translation>Champions</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Подсказка</source>
        <translation>Hint</translation>
    </message>
    <message>
        <source>Выбрать игру...</source>
        <translation>Choose game...</translation>
    </message>
    <message>
        <source>Статистика</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>Card saver</source>
        <translation>Card saver</translation>
    </message>
    <message>
        <source>Настройки...</source>
        <translation>Settings...</translation>
    </message>
    <message>
        <source>Содержание</source>
        <translation>Contents</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Выход !!!</source>
        <translation>Exit!</translation>
    </message>
    <message>
        <source>Только цвет</source>
        <translation>Colour only</translation>
    </message>
    <message>
        <source>Фон    %1</source>
        <translation>Picture %1</translation>
    </message>
    <message>
        <source>Градиент</source>
        <translation>Gradient</translation>
    </message>
    <message>
        <source>Радуга</source>
        <translation>Rainbow</translation>
    </message>
    <message>
        <source>Файл</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Игра</source>
        <translation>Game</translation>
    </message>
    <message>
        <source>Параметры</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Картинка</source>
        <translation>Table picture</translation>
    </message>
    <message>
        <source>Справка</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>---Нет---</source>
        <translation>---None---</translation>
    </message>
    <message>
        <source>Фон 1</source>
        <translation>Picture 1</translation>
    </message>
    <message>
        <source>Фон 2</source>
        <translation>Picture 2</translation>
    </message>
    <message>
        <source>Фон 3</source>
        <translation>Picture 3</translation>
    </message>
    <message>
        <source>Фон 4</source>
        <translation>Picture 4</translation>
    </message>
    <message>
        <source>Фон 5</source>
        <translation>Picture 5</translation>
    </message>
    <message>
        <source>Фон 6</source>
        <translation>Picture 6</translation>
    </message>
    <message>
        <source>Фон 7</source>
        <translation>Picture 7</translation>
    </message>
    <message>
        <source>Настройки</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>New game</translation>
    </message>
    <message>
        <source>Restart game</source>
        <translation>Restart game</translation>
    </message>
    <message>
        <source>Save game</source>
        <translation>Save game</translation>
    </message>
    <message>
        <source>Load game</source>
        <translation>Load game</translation>
    </message>
    <message>
        <source>Undo (U)</source>
        <translation>Undo (U)</translation>
    </message>
    <message>
        <source>Redo (R)</source>
        <translation>Redo (R)</translation>
    </message>
    <message>
        <source>Подсказка (H)</source>
        <translation>Hint (H)</translation>
    </message>
    <message>
        <source>Выбрать игру</source>
        <translation>Choose game</translation>
    </message>
    <message>
        <source>Номер игры (от %1 до %2):</source>
        <translation>Game number (%1 to %2):</translation>
    </message>
    <message>
        <source>Ищу выигрышную раскладку...</source>
        <translation>Looking for a deal that can be won...</translation>
    </message>
    <message>
        <source>Не удалось найти раскладку, которая наверняка сходится. Сдаю обычную.</source>
        <translation>No deal that surely comes out could be found. Dealing an ordinary one.</translation>
    </message>
    <message>
        <source>Новый масштаб вступит в силу при следующем запуске игры.</source>
        <translation>The new scale takes effect the next time the game starts.</translation>
    </message>
    <message>
        <source>Масштаб</source>
        <translation>Scale</translation>
    </message>
    <message>
        <source>Moves:%1</source>
        <translation>Moves:%1</translation>
    </message>
    <message>
        <source>Undo moves:%1</source>
        <translation>Undo moves:%1</translation>
    </message>
    <message>
        <source>Игра № %1</source>
        <translation>Game #%1</translation>
    </message>
    <message>
        <source>Возникает вопрос: Sure ?</source>
        <translation>A question arises: Sure ?</translation>
    </message>
    <message>
        <source>Как в системе</source>
        <translation>As the system</translation>
    </message>
    <message>
        <source>Язык</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Язык игры сменится при следующем её запуске.</source>
        <translation>The game&apos;s language changes the next time it starts.</translation>
    </message>
    <message>
        <source>Можно ли выиграть?</source>
        <translation>Can this still be won?</translation>
    </message>
    <message>
        <source>Продолжать начатую игру</source>
        <translation>Resume the unfinished game</translation>
    </message>
    <message>
        <source>Убирать собранные масти</source>
        <translation>Put complete suits away</translation>
    </message>
    <message>
        <source>Решатель смотрит на все карты, и на закрытые тоже</source>
        <translation>The solver looks at every card, the face-down ones too</translation>
    </message>
    <message numerus="yes">
        <source>Игра № %1, %n масть</source>
        <comment>the deal&apos;s number and its suits</comment>
        <translation>
            <numerusform>Game #%1, %n suit</numerusform>
            <numerusform>Game #%1, %n suits</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n масть</source>
        <comment>a loaded game&apos;s suits</comment>
        <translation>
            <numerusform>%n suit</numerusform>
            <numerusform>%n suits</numerusform>
        </translation>
    </message>
    <message>
        <source>Масти новой игры</source>
        <translation>Suits of the next game</translation>
    </message>
    <message>
        <source>Одна масть</source>
        <translation>One suit</translation>
    </message>
    <message>
        <source>Две масти</source>
        <translation>Two suits</translation>
    </message>
    <message>
        <source>Четыре масти</source>
        <translation>Four suits</translation>
    </message>
    <message>
        <source>Анимация</source>
        <translation>Animation</translation>
    </message>
    <message>
        <source>Масштаб %1 не помещается на этом экране: окно открыто в масштабе %2.</source>
        <translation>Scale %1 does not fit on this screen: the window is open at %2.</translation>
    </message>
    <message>
        <source>Масштаб %1 не поместится на этом экране: при следующем запуске окно откроется в самом крупном масштабе, какой поместится.</source>
        <translation>Scale %1 will not fit on this screen: next time the window opens at the largest scale that fits.</translation>
    </message>
    <message>
        <source>%1 — не поместится на этом экране</source>
        <translation>%1 — will not fit on this screen</translation>
    </message>
    <message>
        <source>В столбец %1 это не положишь</source>
        <translation>That cannot go to column %1</translation>
    </message>
    <message>
        <source>Номер игры — целое число от 1 до 999 999 999.</source>
        <translation>The game number is a whole number from 1 to 999,999,999.</translation>
    </message>
    <message>
        <source>Карты по размеру окна</source>
        <translation>Cards that fit the window</translation>
    </message>
    <message>
        <source>Справка не найдена: файла %1 нет.</source>
        <translation>The help page was not found: there is no file %1.</translation>
    </message>
    <message>
        <source>Не удалось открыть справку: на этом компьютере нет программы, которая показывает страницы HTML.
Справка лежит здесь:
%1</source>
        <translation>The help page could not be opened: this computer has no program that shows HTML pages.
The help page is here:
%1</translation>
    </message>
    <message>
        <source>Демонстрация</source>
        <translation>Demonstration</translation>
    </message>
    <message>
        <source>Разбор партии</source>
        <translation>Analyse the game</translation>
    </message>
    <message>
        <source>Компьютер играет сам, видя только открытые карты; любая клавиша его остановит</source>
        <translation>The computer plays on its own, seeing only the face-up cards; any key stops it</translation>
    </message>
    <message>
        <source>Эта победа не твоя: партию доигрывал или разбирал компьютер, и в таблицу чемпионов она не идёт</source>
        <translation>This win is not yours: the computer played or analysed the game, so it goes into no champions table</translation>
    </message>
    <message>
        <source>ru</source>
        <comment>the code of this translation&apos;s language: en, de, pl, zh_CN...</comment>
        <translation>en</translation>
    </message>
    <message>
        <source>Колода не открылась, карты пока свои. %1</source>
        <translation>The deck did not open; the game&apos;s own cards for now. %1</translation>
    </message>
    <message>
        <source>Колода не подошла, карты остаются прежними. %1</source>
        <translation>The deck will not do; the cards stay as they were. %1</translation>
    </message>
    <message>
        <source>Колода</source>
        <translation>Deck</translation>
    </message>
    <message>
        <source>Рубашка колоды</source>
        <translation>Deck&apos;s own back</translation>
    </message>
</context>
<context>
    <name>TForm5</name>
    <message>
        <source>Список чемпионов</source>
        <translation>Champions</translation>
    </message>
    <message>
        <source>Место</source>
        <translation>Place</translation>
    </message>
    <message>
        <source>Имя</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Результат</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Обнулить</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Закрой</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Файл таблицы чемпионов</source>
        <translation>The champions file</translation>
    </message>
    <message>
        <source>Список чемпионов — одна масть</source>
        <translation>Champions — one suit</translation>
    </message>
    <message>
        <source>Список чемпионов — две масти</source>
        <translation>Champions — two suits</translation>
    </message>
</context>
<context>
    <name>TGameLessons</name>
    <message>
        <source>Разбор партии смотрит на все карты, и на закрытые тоже. После него эта партия уже не будет считаться твоей: в таблицу чемпионов она не попадёт, а в статистике будет считаться невыигранной.

Разобрать партию?</source>
        <translation>The analysis looks at every card, the face-down ones too. After it this game no longer counts as yours: it goes into no champions table, and the statistics count it as not won.

Analyse the game?</translation>
    </message>
    <message>
        <source>Стол перед ходом %1. Отмеченный ход проиграл партию: сыграй иначе</source>
        <translation>The table before move %1. The marked move lost the game: play it another way</translation>
    </message>
    <message>
        <source>Стол перед ходом %1: отсюда партию ещё можно выиграть</source>
        <translation>The table before move %1: from here the game can still be won</translation>
    </message>
    <message>
        <source>Вернуться и сыграть иначе</source>
        <translation>Go back and play another way</translation>
    </message>
    <message>
        <source>Показать выигрыш</source>
        <translation>Show the win</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>TGameStatistics</name>
    <message>
        <source>Файл статистики</source>
        <translation>The statistics file</translation>
    </message>
</context>
<context>
    <name>THint</name>
    <message>
        <source>Дай подумать...</source>
        <translation>Let me think...</translation>
    </message>
    <message>
        <source>Полезных ходов больше не осталось</source>
        <translation>Hint: no useful move is left</translation>
    </message>
    <message numerus="yes">
        <source>Совет: положи %3 в пустой столбец %2</source>
        <comment>%n: the cards that move</comment>
        <translation>
            <numerusform>Hint: put the %3 into the empty column %2</numerusform>
            <numerusform>Hint: put the %3 into the empty column %2 (%n cards)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Совет: положи %3 на %4</source>
        <comment>%n: the cards that move</comment>
        <translation>
            <numerusform>Hint: put the %3 on the %4</numerusform>
            <numerusform>Hint: put the %3 on the %4 (%n cards)</numerusform>
        </translation>
    </message>
    <message>
        <source>Совет: убери собранные %2 из столбца %1</source>
        <translation>Hint: take the complete %2 out of column %1</translation>
    </message>
    <message>
        <source>Совет: сдай новый ряд</source>
        <translation>Hint: deal a new row</translation>
    </message>
    <message numerus="yes">
        <source>положи %3 в пустой столбец %2</source>
        <comment>%n: the cards that move</comment>
        <translation>
            <numerusform>put the %3 into the empty column %2</numerusform>
            <numerusform>put the %3 into the empty column %2 (%n cards)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>положи %3 на %4</source>
        <comment>%n: the cards that move</comment>
        <translation>
            <numerusform>put the %3 on the %4</numerusform>
            <numerusform>put the %3 on the %4 (%n cards)</numerusform>
        </translation>
    </message>
    <message>
        <source>убери собранные %2 из столбца %1</source>
        <translation>take the complete %2 out of column %1</translation>
    </message>
    <message>
        <source>сдай новый ряд</source>
        <translation>deal a new row</translation>
    </message>
</context>
<context>
    <name>TKeptGameFile</name>
    <message>
        <source>Файл начатой партии</source>
        <translation>The unfinished game&apos;s file</translation>
    </message>
    <message>
        <source>Игра уже открыта в %1 окнах: партия этого окна не будет сохранена до следующего запуска.</source>
        <translation>The game is already open in %1 windows: the game in this window will not be kept for the next start.</translation>
    </message>
</context>
<context>
    <name>TRubDlg</name>
    <message>
        <source>Яркость:%1</source>
        <translation>Brightness:%1</translation>
    </message>
    <message>
        <source>Настроечки</source>
        <translation>Tweaks</translation>
    </message>
    <message>
        <source>Рубашка</source>
        <translation>Card back</translation>
    </message>
    <message>
        <source>Мои слова </source>
        <translation>My words </translation>
    </message>
    <message>
        <source>Вопрос при рестарте</source>
        <translation>Ask before a restart</translation>
    </message>
    <message>
        <source>Только выигрышные
раскладки</source>
        <translation>Winnable deals
only</translation>
    </message>
    <message>
        <source>Цвет стола</source>
        <translation>Table colour</translation>
    </message>
    <message>
        <source>Выбор</source>
        <translation>Pick</translation>
    </message>
    <message>
        <source>Радуга</source>
        <translation>Rainbow</translation>
    </message>
    <message>
        <source> Градиент </source>
        <translation> Gradient </translation>
    </message>
    <message>
        <source>Верх</source>
        <translation>Top</translation>
    </message>
    <message>
        <source>Низ</source>
        <translation>Base</translation>
    </message>
    <message>
        <source>Библиотека картинок</source>
        <translation>Picture library</translation>
    </message>
    <message>
        <source>Подключить</source>
        <translation>Plug in</translation>
    </message>
    <message>
        <source>Уйди</source>
        <translation>Go away</translation>
    </message>
    <message>
        <source>Не показывать это окно перед новой игрой</source>
        <translation>Don&apos;t show this window before a new game</translation>
    </message>
    <message>
        <source>Pictures library (dtop*.dll)</source>
        <translation>Pictures library (dtop*.dll)</translation>
    </message>
    <message>
        <source>Библиотека должна находиться в папке программы</source>
        <translation>The library must be in the program&apos;s folder</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Одна масть</source>
        <translation>One suit</translation>
    </message>
    <message>
        <source>Две масти</source>
        <translation>Two suits</translation>
    </message>
    <message>
        <source>Четыре масти</source>
        <translation>Four suits</translation>
    </message>
    <message>
        <source>Масти</source>
        <translation>Suits</translation>
    </message>
    <message>
        <source>Колода</source>
        <translation>Deck</translation>
    </message>
    <message>
        <source>Рубашка колоды</source>
        <translation>Deck&apos;s own back</translation>
    </message>
    <message>
        <source>%1 (не найдена)</source>
        <translation>%1 (not found)</translation>
    </message>
</context>
<context>
    <name>TSavedGames</name>
    <message>
        <source>Save current game</source>
        <translation>Save current game</translation>
    </message>
    <message>
        <source>Open saved game</source>
        <translation>Open saved game</translation>
    </message>
    <message>
        <source>Tarlen solitare (*.SOL)</source>
        <translation>Tarlen solitaire (*.SOL)</translation>
    </message>
    <message>
        <source>Tarlen Solitare (*.SOL)</source>
        <translation>Tarlen solitaire (*.SOL)</translation>
    </message>
    <message>
        <source>В файл партии помещается не больше %1 ходов.</source>
        <translation>A game file holds no more than %1 moves.</translation>
    </message>
</context>
<context>
    <name>TStatDlg</name>
    <message>
        <source>Статистика</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>Сыграно игр:</source>
        <translation>Games played:</translation>
    </message>
    <message>
        <source>Выиграно:</source>
        <translation>Games won:</translation>
    </message>
    <message>
        <source>Процент побед:</source>
        <translation>Games won, in per cent:</translation>
    </message>
    <message>
        <source>Побед подряд сейчас:</source>
        <translation>Wins in a row now:</translation>
    </message>
    <message>
        <source>Больше всего побед подряд:</source>
        <translation>Most wins in a row:</translation>
    </message>
    <message>
        <source>Одна масть</source>
        <translation>One suit</translation>
    </message>
    <message>
        <source>Две масти</source>
        <translation>Two suits</translation>
    </message>
    <message>
        <source>Четыре масти</source>
        <translation>Four suits</translation>
    </message>
</context>
<context>
    <name>TWinCheck</name>
    <message>
        <source>Считаю ходы...</source>
        <translation>Counting the moves...</translation>
    </message>
    <message>
        <source>Эту партию ещё можно выиграть</source>
        <translation>This game can still be won</translation>
    </message>
    <message>
        <source>Эту партию уже не выиграть</source>
        <translation>This game can no longer be won</translation>
    </message>
    <message>
        <source>Не знаю: поиск не успел</source>
        <translation>Can&apos;t tell: the search ran out of time</translation>
    </message>
</context>
<context>
    <name>TableAccessible</name>
    <message>
        <source>стол</source>
        <translation>table</translation>
    </message>
</context>
</TS>
