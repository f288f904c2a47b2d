<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>CardNames</name>
    <message>
        <source>пик</source>
        <translation>pik</translation>
    </message>
    <message>
        <source>треф</source>
        <translation>trefl</translation>
    </message>
    <message>
        <source>бубен</source>
        <translation>karo</translation>
    </message>
    <message>
        <source>червей</source>
        <translation>kier</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a card&apos;s rank, then its suit: дама пик</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>двойка</source>
        <translation>dwójka</translation>
    </message>
    <message>
        <source>тройка</source>
        <translation>trójka</translation>
    </message>
    <message>
        <source>четвёрка</source>
        <translation>czwórka</translation>
    </message>
    <message>
        <source>пятёрка</source>
        <translation>piątka</translation>
    </message>
    <message>
        <source>шестёрка</source>
        <translation>szóstka</translation>
    </message>
    <message>
        <source>семёрка</source>
        <translation>siódemka</translation>
    </message>
    <message>
        <source>восьмёрка</source>
        <translation>ósemka</translation>
    </message>
    <message>
        <source>девятка</source>
        <translation>dziewiątka</translation>
    </message>
    <message>
        <source>десятка</source>
        <translation>dziesiątka</translation>
    </message>
    <message>
        <source>валет</source>
        <translation>walet</translation>
    </message>
    <message>
        <source>дама</source>
        <translation>dama</translation>
    </message>
    <message>
        <source>король</source>
        <translation>król</translation>
    </message>
    <message>
        <source>туз</source>
        <translation>as</translation>
    </message>
    <message>
        <source>закрытая карта</source>
        <translation>zakryta karta</translation>
    </message>
    <message>
        <source>двойку</source>
        <translation>dwójkę</translation>
    </message>
    <message>
        <source>тройку</source>
        <translation>trójkę</translation>
    </message>
    <message>
        <source>четвёрку</source>
        <translation>czwórkę</translation>
    </message>
    <message>
        <source>пятёрку</source>
        <translation>piątkę</translation>
    </message>
    <message>
        <source>шестёрку</source>
        <translation>szóstkę</translation>
    </message>
    <message>
        <source>семёрку</source>
        <translation>siódemkę</translation>
    </message>
    <message>
        <source>восьмёрку</source>
        <translation>ósemkę</translation>
    </message>
    <message>
        <source>девятку</source>
        <translation>dziewiątkę</translation>
    </message>
    <message>
        <source>десятку</source>
        <translation>dziesiątkę</translation>
    </message>
    <message>
        <source>валета</source>
        <translation>waleta</translation>
    </message>
    <message>
        <source>даму</source>
        <translation>damę</translation>
    </message>
    <message>
        <source>короля</source>
        <translation>króla</translation>
    </message>
    <message>
        <source>туза</source>
        <translation>asa</translation>
    </message>
    <message>
        <source>пики</source>
        <translation>pik</translation>
    </message>
    <message>
        <source>трефы</source>
        <translation>trefl</translation>
    </message>
    <message>
        <source>бубны</source>
        <translation>karo</translation>
    </message>
    <message>
        <source>черви</source>
        <translation>kier</translation>
    </message>
</context>
<context>
    <name>DataFolders</name>
    <message>
        <source>tarlen.html</source>
        <comment>the help page&apos;s file name</comment>
        <translation>tarlen_pl.html</translation>
    </message>
</context>
<context>
    <name>Decks</name>
    <message>
        <source>Колода игры</source>
        <translation>Talia gry</translation>
    </message>
    <message>
        <source>Колоды %1 нет.</source>
        <translation>Nie ma talii %1.</translation>
    </message>
    <message>
        <source>В колоде %1 нет описания index.desktop с файлом SVG.</source>
        <translation>Talia %1 nie ma opisu index.desktop wskazującego plik SVG.</translation>
    </message>
    <message>
        <source>Колода %1 не читается (файл больше %2 МБ или недоступен).</source>
        <translation>Nie da się odczytać talii %1 (plik ma ponad %2 MB albo jest niedostępny).</translation>
    </message>
    <message>
        <source>Файл колоды %1 — не SVG или повреждён.</source>
        <translation>Plik talii %1 nie jest plikiem SVG albo jest uszkodzony.</translation>
    </message>
    <message>
        <source>Колода %1 открывается слишком долго.</source>
        <translation>Talia %1 otwiera się zbyt długo.</translation>
    </message>
    <message>
        <source>В колоде %1 нет карты «%2».</source>
        <translation>W talii %1 brak karty „%2”.</translation>
    </message>
    <message>
        <source>Модуль колод %1 не загружается: %2</source>
        <translation>Nie da się wczytać modułu talii %1: %2</translation>
    </message>
    <message>
        <source>Модуль колод не найден (искали: %1).</source>
        <translation>Nie znaleziono modułu talii (szukano: %1).</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Файл обрывается посреди записи.</source>
        <translation>Plik urywa się w połowie zapisu.</translation>
    </message>
    <message>
        <source>Файл испорчен: строки, которых игра не могла записать, не показаны.</source>
        <translation>Plik jest uszkodzony: wiersze, których gra nie mogła zapisać, nie są pokazane.</translation>
    </message>
    <message>
        <source>Таблицу чемпионов сейчас пишет другая копия игры.</source>
        <translation>Tabelę mistrzów zapisuje teraz inna kopia gry.</translation>
    </message>
    <message>
        <source>%1 не был файлом блокировки.
Он сохранён как
%2</source>
        <translation>%1 nie był plikiem blokady.
Zachowano go jako
%2</translation>
    </message>
    <message>
        <source>%1 не файл блокировки, и убрать его нельзя; игра его не трогает.</source>
        <translation>%1 nie jest plikiem blokady i nie da się go usunąć; gra go nie rusza.</translation>
    </message>
    <message>
        <source>%1 not found</source>
        <translation>Nie znaleziono %1</translation>
    </message>
    <message>
        <source>file %1
incorrect library format</source>
        <translation>plik %1
niepoprawny format biblioteki</translation>
    </message>
    <message>
        <source>Статистику сейчас пишет другая копия игры.</source>
        <translation>Statystykę zapisuje teraz inna kopia gry.</translation>
    </message>
    <message>
        <source>Это не обычный файл.</source>
        <translation>To nie jest zwykły plik.</translation>
    </message>
    <message>
        <source>Файл больше любого, что пишет игра.</source>
        <translation>Plik jest większy niż każdy, który zapisuje gra.</translation>
    </message>
    <message>
        <source>Error Writing File
%1
%2</source>
        <translation>Błąd zapisu pliku
%1
%2</translation>
    </message>
    <message>
        <source>%1: на его месте была ссылка не на файл игры.
Она сохранена как
%2</source>
        <translation>%1: w jego miejscu był odnośnik do pliku, który nie należy do gry.
Zachowano go jako
%2</translation>
    </message>
    <message>
        <source>%1 не читается: %2
Старый файл сохранён как
%3</source>
        <translation>Nie da się odczytać %1: %2
Stary plik zachowano jako
%3</translation>
    </message>
    <message>
        <source>%1: на его месте был не обычный файл.
Он сохранён как
%2</source>
        <translation>%1: w jego miejscu był plik, który nie jest zwykłym plikiem.
Zachowano go jako
%2</translation>
    </message>
    <message>
        <source>%1 испорчен.
Старый файл сохранён как
%2</source>
        <translation>%1 jest uszkodzony.
Stary plik zachowano jako
%2</translation>
    </message>
    <message>
        <source>Домашняя папка не найдена: настройки, результаты и начатая партия сохранятся только до выхода из игры.</source>
        <translation>Nie znaleziono folderu domowego: ustawienia, wyniki i rozpoczęta partia zostaną zachowane tylko do wyjścia z gry.</translation>
    </message>
</context>
<context>
    <name>SolveTool</name>
    <message>
        <source>Incorrect format or error read file</source>
        <translation>niepoprawny format albo błąd odczytu pliku</translation>
    </message>
    <message>
        <source>give one game, deal or range only</source>
        <translation>podaj tylko jedno: grę, rozdanie albo zakres</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 wymaga wartości</translation>
    </message>
    <message>
        <source>bad deal number: %1</source>
        <translation>niepoprawny numer rozdania: %1</translation>
    </message>
    <message>
        <source>bad range: %1 (FIRST-LAST, 1 to 999999999)</source>
        <translation>niepoprawny zakres: %1 (OD-DO, od 1 do 999999999)</translation>
    </message>
    <message>
        <source>bad number of seconds: %1</source>
        <translation>niepoprawna liczba sekund: %1</translation>
    </message>
    <message>
        <source>bad number of nodes: %1</source>
        <translation>niepoprawna liczba pozycji: %1</translation>
    </message>
    <message>
        <source>bad number of jobs: %1</source>
        <translation>niepoprawna liczba wątków: %1</translation>
    </message>
    <message>
        <source>bad number of suits: %1 (1, 2 or 4)</source>
        <translation>niepoprawna liczba maści: %1 (1, 2 lub 4)</translation>
    </message>
    <message>
        <source>unknown option: %1</source>
        <translation>nieznana opcja: %1</translation>
    </message>
    <message>
        <source>nothing to do</source>
        <translation>nie ma nic do zrobienia</translation>
    </message>
    <message>
        <source>--out goes with one game or deal</source>
        <translation>--out działa tylko z jedną grą albo rozdaniem</translation>
    </message>
    <message>
        <source>--hint goes with one game or deal</source>
        <translation>--hint działa tylko z jedną grą albo rozdaniem</translation>
    </message>
    <message>
        <source>--hint takes no --seconds or --nodes</source>
        <translation>--hint nie przyjmuje --seconds ani --nodes</translation>
    </message>
    <message>
        <source>--out-dir goes with --play</source>
        <translation>--out-dir działa tylko z --play</translation>
    </message>
    <message>
        <source>--jobs goes with --judge or --play</source>
        <translation>--jobs działa tylko z --judge albo --play</translation>
    </message>
    <message>
        <source>--suits goes with a deal or a range; a saved game knows its own</source>
        <translation>--suits działa z rozdaniem albo zakresem; zapisana gra zna swoje maście</translation>
    </message>
    <message>
        <source>--nodes goes with a game, a deal or --judge</source>
        <translation>--nodes działa z grą, rozdaniem albo --judge</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>nie można zapisać %1: %2</translation>
    </message>
    <message>
        <source>the game refused the solver&apos;s line; counted as unknown</source>
        <translation>gra odrzuciła znalezione ruchy; wynik liczony jako unknown</translation>
    </message>
    <message>
        <source>no winning line, %1 not written</source>
        <translation>nie znaleziono wygranej, nie zapisano %1</translation>
    </message>
    <message>
        <source>the game is won; no hint</source>
        <translation>gra jest już wygrana; brak podpowiedzi</translation>
    </message>
    <message>
        <source>no move to make, %1 not written</source>
        <translation>nie ma ruchu do wykonania, nie zapisano %1</translation>
    </message>
    <message>
        <source>the game refused the hint&apos;s move, %1 not written</source>
        <translation>gra odrzuciła ruch z podpowiedzi, nie zapisano %1</translation>
    </message>
    <message>
        <source>the game refused the solver&apos;s line</source>
        <translation>gra odrzuciła znalezione ruchy</translation>
    </message>
    <message>
        <source>--analyse goes with one saved game, without --hint</source>
        <translation>--analyse działa tylko z jedną zapisaną grą, bez --hint</translation>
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
        <translation>użycie: tarlen-solve GRA.SOL [--out WYGRANA.SOL] [--seconds S] [--nodes K]
        tarlen-solve --deal N [--out WYGRANA.SOL] [--seconds S] [--nodes K]
        tarlen-solve GRA.SOL --hint [--out DALEJ.SOL]
        tarlen-solve --deal N --hint [--out DALEJ.SOL]
        tarlen-solve GRA.SOL --analyse [--out CIĄG.SOL] [--seconds S] [--nodes K]
        tarlen-solve --judge OD-DO [--seconds S] [--nodes K] [--jobs J]
        tarlen-solve --play OD-DO [--out-dir D] [--jobs J] [--strength]
        tarlen-solve --help | --version
Rozdanie, --judge i --play przyjmują --suits 1, 2 lub 4 (domyślnie 4);
zapisana gra sama zna swoje maście. Numery rozdań to liczby od 1 do 999999999.
Szukanie kończy się po S sekundach (domyślnie 10); --nodes bez --seconds
ogranicza je tylko liczbą pozycji, więc odpowiedź jest ta sama na każdym
komputerze, a razem z --seconds – tym, co nastąpi wcześniej. --hint wypisuje
podpowiedź, jaką dałaby gra, a z --out zapisuje grę po tym ruchu. --jobs dzieli
zakres między J wątków (domyślnie tyle, ile jest rdzeni); wypisany i zapisany
wynik jest taki sam przy każdej ich liczbie.
--strength pozwala --play i --hint patrzeć dalej, kosztem kilkakrotnie
dłuższego czasu.
--analyse szuka w historii gry ruchu, który ją przegrał, w granicach K pozycji
(domyślnie tyle, ile w oknie gry); --out zapisuje grę do ostatniego stołu,
z którego dało się jeszcze wygrać, a po nim wygraną od tego miejsca.
</translation>
    </message>
    <message>
        <source>--strength goes with --play or --hint</source>
        <translation>--strength działa tylko z --play albo --hint</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message numerus="yes">
        <source>Это можно покласть в %n стопоку</source>
        <translation>
            <numerusform>Da się to położyć na %n kupkę</numerusform>
            <numerusform>Da się to położyć na %n kupki</numerusform>
            <numerusform>Da się to położyć na %n kupek</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n место ждет это</source>
        <translation>
            <numerusform>%n miejsce czeka na to</numerusform>
            <numerusform>%n miejsca czekają na to</numerusform>
            <numerusform>%n miejsc czeka na to</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Можно положить. (%n место)</source>
        <translation>
            <numerusform>Można położyć. (%n miejsce)</numerusform>
            <numerusform>Można położyć. (%n miejsca)</numerusform>
            <numerusform>Można położyć. (%n miejsc)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Имеется %n место для этой пачки</source>
        <translation>
            <numerusform>Jest %n miejsce na tę paczkę</numerusform>
            <numerusform>Są %n miejsca na tę paczkę</numerusform>
            <numerusform>Jest %n miejsc na tę paczkę</numerusform>
        </translation>
    </message>
    <message>
        <source>Число возможных кандидатов :%1</source>
        <translation>Liczba możliwych kandydatów: %1</translation>
    </message>
    <message>
        <source>Никуда не поставишь</source>
        <translation>Nigdzie tego nie położysz</translation>
    </message>
    <message>
        <source>Это не перетаскивается</source>
        <translation>Tego się nie przeciąga</translation>
    </message>
    <message>
        <source>Просто так посмотри</source>
        <translation>Popatrzeć zawsze można</translation>
    </message>
    <message>
        <source>Это невозможно никуда покласть</source>
        <translation>Tego nie da się nigdzie upchnąć</translation>
    </message>
    <message>
        <source>Отпусти ее пожалуйста</source>
        <translation>Puść ją, proszę</translation>
    </message>
    <message>
        <source>Раздача успешно завершена</source>
        <translation>Rozdanie zakończone pomyślnie</translation>
    </message>
    <message>
        <source>Состояние:- начало игры</source>
        <translation>Stan:- początek gry</translation>
    </message>
    <message>
        <source>С этого и начнем</source>
        <translation>Od tego zaczniemy</translation>
    </message>
    <message>
        <source>Вот такой расклад у нас нынче</source>
        <translation>Takie mamy dziś karty</translation>
    </message>
    <message>
        <source>Роздано. Можно начинать</source>
        <translation>Rozdane. Można zaczynać</translation>
    </message>
</context>
<context>
    <name>SpokenNames</name>
    <message>
        <source>колода пуста</source>
        <translation>talia pusta</translation>
    </message>
    <message numerus="yes">
        <source>колода: %n раздача</source>
        <comment>rows left to deal</comment>
        <translation>
            <numerusform>talia: %n rozdanie</numerusform>
            <numerusform>talia: %n rozdania</numerusform>
            <numerusform>talia: %n rozdań</numerusform>
        </translation>
    </message>
    <message>
        <source>пустой столбец %1</source>
        <translation>pusta kolumna %1</translation>
    </message>
    <message>
        <source>столбец %1</source>
        <translation>kolumna %1</translation>
    </message>
    <message>
        <source>место для масти %1</source>
        <translation>miejsce na maść %1</translation>
    </message>
    <message>
        <source>пусто</source>
        <translation>pusto</translation>
    </message>
    <message numerus="yes">
        <source>%n карта</source>
        <comment>cards in the stock</comment>
        <translation>
            <numerusform>%n karta</numerusform>
            <numerusform>%n karty</numerusform>
            <numerusform>%n kart</numerusform>
        </translation>
    </message>
    <message>
        <source>собраны %1</source>
        <comment>a complete suit: собраны черви</comment>
        <translation>ułożona maść %1</translation>
    </message>
    <message>
        <source>открыта: %1</source>
        <translation>odkryta: %1</translation>
    </message>
    <message>
        <source>открыты: %1</source>
        <translation>odkryte: %1</translation>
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
            <numerusform>%n zakryta</numerusform>
            <numerusform>%n zakryte</numerusform>
            <numerusform>%n zakrytych</numerusform>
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
        <translation>O programie</translation>
    </message>
    <message>
        <source>Игрушка &quot;Tarlen&quot;.   v%1</source>
        <translation>Gierka „Tarlen”.   v%1</translation>
    </message>
    <message>
        <source>© Tarlen, свободная программа</source>
        <translation>© Tarlen, wolne oprogramowanie</translation>
    </message>
    <message>
        <source>Автор: команда Tarlen</source>
        <translation>Autor: zespół Tarlen</translation>
    </message>
    <message>
        <source>Home Page</source>
        <translation>Strona domowa</translation>
    </message>
    <message>
        <source>Почта</source>
        <translation>Poczta</translation>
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
        <translation>Analizuję partię...</translation>
    </message>
    <message>
        <source>Эту партию ещё можно выиграть: ни один ход её не проиграл.</source>
        <translation>Tę partię wciąż można wygrać: żaden ruch jej nie przegrał.</translation>
    </message>
    <message>
        <source>Эту раздачу нельзя было выиграть никак: выигрыша не было уже с первого хода.</source>
        <translation>Tego rozdania nie dało się wygrać w żaden sposób: wygranej nie było już od pierwszego ruchu.</translation>
    </message>
    <message>
        <source>Партию можно было выиграть до хода %1: %2. После этого хода выигрыша уже не было.</source>
        <extracomment>%1: the move&apos;s number, %2: the move in the hint&apos;s words</extracomment>
        <translation>Partię można było wygrać aż do ruchu %1: %2. Po tym ruchu wygranej już nie było.</translation>
    </message>
    <message>
        <source>Разбор не успел найти ход, который проиграл партию. Доказано, что до хода %1 (%2) её ещё можно было выиграть.</source>
        <extracomment>%1: the move&apos;s number, %2: the move in the hint&apos;s words</extracomment>
        <translation>Analiza nie zdążyła znaleźć ruchu, który przegrał partię. Udowodniono, że do ruchu %1 (%2) można ją było jeszcze wygrać.</translation>
    </message>
    <message>
        <source>Разбор не успел: выигрыша не нашлось, но и проигрыш с первого хода не доказан.</source>
        <translation>Analiza nie zdążyła: nie znalazła wygranej, ale nie udowodniła też przegranej od pierwszego ruchu.</translation>
    </message>
    <message>
        <source>Как стоит сейчас, партия проиграна.</source>
        <translation>W obecnym układzie partia jest przegrana.</translation>
    </message>
    <message>
        <source>После хода %1 выигрыша уже нет.</source>
        <translation>Po ruchu %1 wygranej już nie ma.</translation>
    </message>
</context>
<context>
    <name>TDemonstration</name>
    <message>
        <source>Полезных ходов больше не осталось: демонстрация окончена</source>
        <translation>Nie ma już pożytecznych ruchów: pokaz zakończony</translation>
    </message>
    <message>
        <source>Демонстрация: играет компьютер</source>
        <translation>Pokaz: gra komputer</translation>
    </message>
    <message>
        <source>Демонстрация окончена</source>
        <translation>Pokaz zakończony</translation>
    </message>
    <message>
        <source>Демонстрация остановилась: ход не удался</source>
        <translation>Pokaz się zatrzymał: ruch się nie udał</translation>
    </message>
    <message>
        <source>Демонстрация: %1</source>
        <extracomment>%1: the move, in the hint&apos;s words (&quot;положи восьмёрку треф на девятку червей&quot;)</extracomment>
        <translation>Pokaz: %1</translation>
    </message>
    <message>
        <source>Демонстрация выиграла партию</source>
        <translation>Pokaz wygrał partię</translation>
    </message>
    <message>
        <source>Демонстрация остановлена</source>
        <translation>Pokaz zatrzymany</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Новая игра</source>
        <translation>Nowa gra</translation>
    </message>
    <message>
        <source>Рестарт</source>
        <translation>Restart</translation>
    </message>
    <message>
        <source>Сохранить</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Загрузить</source>
        <translation>Wczytaj</translation>
    </message>
    <message>
        <source>Таблица чемпионов</source>
        <translation>Tabela mistrzów</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Wyjście</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Cofnij</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ponów</translation>
    </message>
    <message>
        <source>Подсказка</source>
        <translation>Podpowiedź</translation>
    </message>
    <message>
        <source>Можно ли выиграть?</source>
        <translation>Czy da się wygrać?</translation>
    </message>
    <message>
        <source>Демонстрация</source>
        <translation>Pokaz</translation>
    </message>
    <message>
        <source>Разбор партии</source>
        <translation>Analiza partii</translation>
    </message>
    <message>
        <source>Продолжать начатую игру</source>
        <translation>Wznawiaj rozpoczętą grę</translation>
    </message>
    <message>
        <source>Убирать собранные масти</source>
        <translation>Zdejmuj ułożone maście</translation>
    </message>
    <message>
        <source>Анимация</source>
        <translation>Animacja</translation>
    </message>
    <message>
        <source>Карты по размеру окна</source>
        <translation>Karty na miarę okna</translation>
    </message>
    <message>
        <source>Выбрать игру...</source>
        <translation>Wybierz grę...</translation>
    </message>
    <message>
        <source>Статистика</source>
        <translation>Statystyka</translation>
    </message>
    <message>
        <source>Card saver</source>
        <translation>Wygaszacz z kart</translation>
    </message>
    <message>
        <source>Настройки...</source>
        <translation>Ustawienia...</translation>
    </message>
    <message>
        <source>Содержание</source>
        <translation>Spis treści</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Выход !!!</source>
        <translation>Wyjście!!!</translation>
    </message>
    <message>
        <source>Решатель смотрит на все карты, и на закрытые тоже</source>
        <translation>Tu komputer patrzy na wszystkie karty, także na zakryte</translation>
    </message>
    <message>
        <source>Компьютер играет сам, видя только открытые карты; любая клавиша его остановит</source>
        <translation>Komputer gra sam i widzi tylko odkryte karty; zatrzyma go dowolny klawisz</translation>
    </message>
    <message>
        <source>Только цвет</source>
        <translation>Tylko kolor</translation>
    </message>
    <message>
        <source>Фон    %1</source>
        <translation>Tło    %1</translation>
    </message>
    <message>
        <source>Градиент</source>
        <translation>Gradient</translation>
    </message>
    <message>
        <source>Радуга</source>
        <translation>Tęcza</translation>
    </message>
    <message>
        <source>Файл</source>
        <translation>Plik</translation>
    </message>
    <message>
        <source>Игра</source>
        <translation>Gra</translation>
    </message>
    <message>
        <source>Параметры</source>
        <translation>Opcje</translation>
    </message>
    <message>
        <source>Картинка</source>
        <translation>Tło stołu</translation>
    </message>
    <message>
        <source>Масти новой игры</source>
        <translation>Maście nowej gry</translation>
    </message>
    <message>
        <source>Одна масть</source>
        <translation>Jedna maść</translation>
    </message>
    <message>
        <source>Две масти</source>
        <translation>Dwie maście</translation>
    </message>
    <message>
        <source>Четыре масти</source>
        <translation>Cztery maście</translation>
    </message>
    <message>
        <source>Справка</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>---Нет---</source>
        <translation>---Brak---</translation>
    </message>
    <message>
        <source>Фон 1</source>
        <translation>Tło 1</translation>
    </message>
    <message>
        <source>Фон 2</source>
        <translation>Tło 2</translation>
    </message>
    <message>
        <source>Фон 3</source>
        <translation>Tło 3</translation>
    </message>
    <message>
        <source>Фон 4</source>
        <translation>Tło 4</translation>
    </message>
    <message>
        <source>Фон 5</source>
        <translation>Tło 5</translation>
    </message>
    <message>
        <source>Фон 6</source>
        <translation>Tło 6</translation>
    </message>
    <message>
        <source>Фон 7</source>
        <translation>Tło 7</translation>
    </message>
    <message>
        <source>Настройки</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nowa gra</translation>
    </message>
    <message>
        <source>Restart game</source>
        <translation>Restart gry</translation>
    </message>
    <message>
        <source>Save game</source>
        <translation>Zapisz grę</translation>
    </message>
    <message>
        <source>Load game</source>
        <translation>Wczytaj grę</translation>
    </message>
    <message>
        <source>Undo (U)</source>
        <translation>Cofnij (U)</translation>
    </message>
    <message>
        <source>Redo (R)</source>
        <translation>Ponów (R)</translation>
    </message>
    <message>
        <source>Подсказка (H)</source>
        <translation>Podpowiedź (H)</translation>
    </message>
    <message>
        <source>Номер игры (от %1 до %2):</source>
        <translation>Numer gry (od %1 do %2):</translation>
    </message>
    <message>
        <source>Номер игры — целое число от 1 до 999 999 999.</source>
        <translation>Numer gry to liczba całkowita od 1 do 999 999 999.</translation>
    </message>
    <message>
        <source>Выбрать игру</source>
        <translation>Wybierz grę</translation>
    </message>
    <message>
        <source>Ищу выигрышную раскладку...</source>
        <translation>Szukam rozdania do wygrania...</translation>
    </message>
    <message>
        <source>Не удалось найти раскладку, которая наверняка сходится. Сдаю обычную.</source>
        <translation>Nie udało się znaleźć rozdania, które na pewno wychodzi. Rozdaję zwykłe.</translation>
    </message>
    <message>
        <source>Как в системе</source>
        <translation>Jak w systemie</translation>
    </message>
    <message>
        <source>Язык</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>Язык игры сменится при следующем её запуске.</source>
        <translation>Język gry zmieni się przy jej następnym uruchomieniu.</translation>
    </message>
    <message>
        <source>Справка не найдена: файла %1 нет.</source>
        <translation>Nie znaleziono pomocy: brak pliku %1.</translation>
    </message>
    <message>
        <source>Не удалось открыть справку: на этом компьютере нет программы, которая показывает страницы HTML.
Справка лежит здесь:
%1</source>
        <translation>Nie udało się otworzyć pomocy: na tym komputerze nie ma programu, który wyświetla strony HTML.
Pomoc leży tutaj:
%1</translation>
    </message>
    <message>
        <source>Moves:%1</source>
        <translation>Ruchy:%1</translation>
    </message>
    <message>
        <source>Undo moves:%1</source>
        <translation>Cofnięte ruchy:%1</translation>
    </message>
    <message>
        <source>Игра № %1</source>
        <translation>Gra nr %1</translation>
    </message>
    <message numerus="yes">
        <source>Игра № %1, %n масть</source>
        <comment>the deal&apos;s number and its suits</comment>
        <translation>
            <numerusform>Gra nr %1, %n maść</numerusform>
            <numerusform>Gra nr %1, %n maście</numerusform>
            <numerusform>Gra nr %1, %n maści</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n масть</source>
        <comment>a loaded game&apos;s suits</comment>
        <translation>
            <numerusform>%n maść</numerusform>
            <numerusform>%n maście</numerusform>
            <numerusform>%n maści</numerusform>
        </translation>
    </message>
    <message>
        <source>Возникает вопрос: Sure ?</source>
        <translation>Nasuwa się pytanie: Sure ?</translation>
    </message>
    <message>
        <source>Эта победа не твоя: партию доигрывал или разбирал компьютер, и в таблицу чемпионов она не идёт</source>
        <translation>To nie twoja wygrana: partię dokończył lub przeanalizował komputer, więc nie trafia do tabeli mistrzów</translation>
    </message>
    <message>
        <source>В столбец %1 это не положишь</source>
        <translation>Do kolumny %1 tego nie położysz</translation>
    </message>
    <message>
        <source>Файл настроек</source>
        <translation>Plik ustawień</translation>
    </message>
    <message>
        <source>Новый масштаб вступит в силу при следующем запуске игры.</source>
        <translation>Nowa skala zacznie działać przy następnym uruchomieniu gry.</translation>
    </message>
    <message>
        <source>Масштаб %1 не помещается на этом экране: окно открыто в масштабе %2.</source>
        <translation>Skala %1 nie mieści się na tym ekranie: okno otwarto w skali %2.</translation>
    </message>
    <message>
        <source>Масштаб %1 не поместится на этом экране: при следующем запуске окно откроется в самом крупном масштабе, какой поместится.</source>
        <translation>Skala %1 nie zmieści się na tym ekranie: przy następnym uruchomieniu okno otworzy się w największej skali, jaka się zmieści.</translation>
    </message>
    <message>
        <source>Масштаб</source>
        <translation>Skala</translation>
    </message>
    <message>
        <source>%1 — не поместится на этом экране</source>
        <translation>%1 — nie zmieści się na tym ekranie</translation>
    </message>
    <message>
        <source>ru</source>
        <comment>the code of this translation&apos;s language: en, de, pl, zh_CN...</comment>
        <translation>pl</translation>
    </message>
    <message>
        <source>Колода не открылась, карты пока свои. %1</source>
        <translation>Talia się nie otworzyła, na razie są karty gry. %1</translation>
    </message>
    <message>
        <source>Колода не подошла, карты остаются прежними. %1</source>
        <translation>Ta talia się nie nadaje, karty zostają jak były. %1</translation>
    </message>
    <message>
        <source>Колода</source>
        <translation>Talia</translation>
    </message>
    <message>
        <source>Рубашка колоды</source>
        <translation>Rewers talii</translation>
    </message>
</context>
<context>
    <name>TForm5</name>
    <message>
        <source>Место</source>
        <translation>Miejsce</translation>
    </message>
    <message>
        <source>Имя</source>
        <translation>Imię</translation>
    </message>
    <message>
        <source>Результат</source>
        <translation>Wynik</translation>
    </message>
    <message>
        <source>Обнулить</source>
        <translation>Wyzeruj</translation>
    </message>
    <message>
        <source>Закрой</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Список чемпионов — одна масть</source>
        <translation>Tabela mistrzów — jedna maść</translation>
    </message>
    <message>
        <source>Список чемпионов — две масти</source>
        <translation>Tabela mistrzów — dwie maście</translation>
    </message>
    <message>
        <source>Список чемпионов</source>
        <translation>Tabela mistrzów</translation>
    </message>
    <message>
        <source>Файл таблицы чемпионов</source>
        <translation>Plik tabeli mistrzów</translation>
    </message>
</context>
<context>
    <name>TGameLessons</name>
    <message>
        <source>Разбор партии смотрит на все карты, и на закрытые тоже. После него эта партия уже не будет считаться твоей: в таблицу чемпионов она не попадёт, а в статистике будет считаться невыигранной.

Разобрать партию?</source>
        <translation>Analiza partii patrzy na wszystkie karty, także na zakryte. Po niej ta partia nie będzie już liczona jako twoja: nie trafi do tabeli mistrzów, a w statystyce będzie liczona jako niewygrana.

Przeanalizować partię?</translation>
    </message>
    <message>
        <source>Стол перед ходом %1. Отмеченный ход проиграл партию: сыграй иначе</source>
        <translation>Stół przed ruchem %1. Zaznaczony ruch przegrał partię: zagraj inaczej</translation>
    </message>
    <message>
        <source>Стол перед ходом %1: отсюда партию ещё можно выиграть</source>
        <translation>Stół przed ruchem %1: stąd partię wciąż można wygrać</translation>
    </message>
    <message>
        <source>Вернуться и сыграть иначе</source>
        <translation>Wróć i zagraj inaczej</translation>
    </message>
    <message>
        <source>Показать выигрыш</source>
        <translation>Pokaż wygraną</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>TGameStatistics</name>
    <message>
        <source>Файл статистики</source>
        <translation>Plik statystyki</translation>
    </message>
</context>
<context>
    <name>THint</name>
    <message>
        <source>Дай подумать...</source>
        <translation>Daj pomyśleć...</translation>
    </message>
    <message numerus="yes">
        <source>Совет: положи %3 в пустой столбец %2</source>
        <comment>%n: the cards that move</comment>
        <translation>
            <numerusform>Podpowiedź: przenieś %3 do pustej kolumny %2</numerusform>
            <numerusform>Podpowiedź: przenieś %3 do pustej kolumny %2 (%n karty)</numerusform>
            <numerusform>Podpowiedź: przenieś %3 do pustej kolumny %2 (%n kart)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Совет: положи %3 на %4</source>
        <comment>%n: the cards that move</comment>
        <translation>
            <numerusform>Podpowiedź: przenieś %3 na %4</numerusform>
            <numerusform>Podpowiedź: przenieś %3 na %4 (%n karty)</numerusform>
            <numerusform>Podpowiedź: przenieś %3 na %4 (%n kart)</numerusform>
        </translation>
    </message>
    <message>
        <source>Совет: убери собранные %2 из столбца %1</source>
        <translation>Podpowiedź: zdejmij ułożoną maść %2 z kolumny %1</translation>
    </message>
    <message>
        <source>Совет: сдай новый ряд</source>
        <translation>Podpowiedź: rozdaj nowy rząd</translation>
    </message>
    <message>
        <source>Полезных ходов больше не осталось</source>
        <translation>Podpowiedź: nie ma już pożytecznych ruchów</translation>
    </message>
    <message numerus="yes">
        <source>положи %3 в пустой столбец %2</source>
        <comment>%n: the cards that move</comment>
        <translation>
            <numerusform>przenieś %3 do pustej kolumny %2</numerusform>
            <numerusform>przenieś %3 do pustej kolumny %2 (%n karty)</numerusform>
            <numerusform>przenieś %3 do pustej kolumny %2 (%n kart)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>положи %3 на %4</source>
        <comment>%n: the cards that move</comment>
        <translation>
            <numerusform>przenieś %3 na %4</numerusform>
            <numerusform>przenieś %3 na %4 (%n karty)</numerusform>
            <numerusform>przenieś %3 na %4 (%n kart)</numerusform>
        </translation>
    </message>
    <message>
        <source>убери собранные %2 из столбца %1</source>
        <translation>zdejmij ułożoną maść %2 z kolumny %1</translation>
    </message>
    <message>
        <source>сдай новый ряд</source>
        <translation>rozdaj nowy rząd</translation>
    </message>
</context>
<context>
    <name>TKeptGameFile</name>
    <message>
        <source>Файл начатой партии</source>
        <translation>Plik rozpoczętej partii</translation>
    </message>
    <message>
        <source>Игра уже открыта в %1 окнах: партия этого окна не будет сохранена до следующего запуска.</source>
        <translation>Gra jest już otwarta w %1 oknach: partia z tego okna nie zostanie zachowana do następnego uruchomienia.</translation>
    </message>
</context>
<context>
    <name>TRubDlg</name>
    <message>
        <source>Яркость:%1</source>
        <translation>Jasność:%1</translation>
    </message>
    <message>
        <source>Настроечки</source>
        <translation>Ustawieńka</translation>
    </message>
    <message>
        <source>Рубашка</source>
        <translation>Rewers</translation>
    </message>
    <message>
        <source>Мои слова </source>
        <translation>Moje słowa </translation>
    </message>
    <message>
        <source>Вопрос при рестарте</source>
        <translation>Pytanie przy restarcie</translation>
    </message>
    <message>
        <source>Только выигрышные
раскладки</source>
        <translation>Tylko rozdania
do wygrania</translation>
    </message>
    <message>
        <source>Цвет стола</source>
        <translation>Kolor stołu</translation>
    </message>
    <message>
        <source>Выбор</source>
        <translation>Zmień</translation>
    </message>
    <message>
        <source>Радуга</source>
        <translation>Tęcza</translation>
    </message>
    <message>
        <source> Градиент </source>
        <translation> Gradient </translation>
    </message>
    <message>
        <source>Верх</source>
        <translation>Góra</translation>
    </message>
    <message>
        <source>Низ</source>
        <translation>Dół</translation>
    </message>
    <message>
        <source>Библиотека картинок</source>
        <translation>Biblioteka obrazków</translation>
    </message>
    <message>
        <source>Подключить</source>
        <translation>Podłącz</translation>
    </message>
    <message>
        <source>Масти</source>
        <translation>Maście</translation>
    </message>
    <message>
        <source>Одна масть</source>
        <translation>Jedna maść</translation>
    </message>
    <message>
        <source>Две масти</source>
        <translation>Dwie maście</translation>
    </message>
    <message>
        <source>Четыре масти</source>
        <translation>Cztery maście</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Уйди</source>
        <translation>Idź sobie</translation>
    </message>
    <message>
        <source>Не показывать это окно перед новой игрой</source>
        <translation>Nie pokazuj tego okna przed nową grą</translation>
    </message>
    <message>
        <source>Pictures library (dtop*.dll)</source>
        <translation>Biblioteka obrazków (dtop*.dll)</translation>
    </message>
    <message>
        <source>Библиотека должна находиться в папке программы</source>
        <translation>Biblioteka musi leżeć w folderze programu</translation>
    </message>
    <message>
        <source>Колода</source>
        <translation>Talia</translation>
    </message>
    <message>
        <source>Рубашка колоды</source>
        <translation>Rewers talii</translation>
    </message>
    <message>
        <source>%1 (не найдена)</source>
        <translation>%1 (nie znaleziono)</translation>
    </message>
</context>
<context>
    <name>TSavedGames</name>
    <message>
        <source>Save current game</source>
        <translation>Zapisz bieżącą grę</translation>
    </message>
    <message>
        <source>Open saved game</source>
        <translation>Otwórz zapisaną grę</translation>
    </message>
    <message>
        <source>Tarlen solitare (*.SOL)</source>
        <translation>Pasjans Tarlen (*.SOL)</translation>
    </message>
    <message>
        <source>Tarlen Solitare (*.SOL)</source>
        <translation>Pasjans Tarlen (*.SOL)</translation>
    </message>
    <message>
        <source>В файл партии помещается не больше %1 ходов.</source>
        <translation>Plik partii mieści najwyżej %1 ruchów.</translation>
    </message>
</context>
<context>
    <name>TStatDlg</name>
    <message>
        <source>Статистика</source>
        <translation>Statystyka</translation>
    </message>
    <message>
        <source>Сыграно игр:</source>
        <translation>Rozegrane gry:</translation>
    </message>
    <message>
        <source>Выиграно:</source>
        <translation>Wygrane:</translation>
    </message>
    <message>
        <source>Процент побед:</source>
        <translation>Procent wygranych:</translation>
    </message>
    <message>
        <source>Побед подряд сейчас:</source>
        <translation>Obecna seria wygranych:</translation>
    </message>
    <message>
        <source>Больше всего побед подряд:</source>
        <translation>Najdłuższa seria wygranych:</translation>
    </message>
    <message>
        <source>Одна масть</source>
        <translation>Jedna maść</translation>
    </message>
    <message>
        <source>Две масти</source>
        <translation>Dwie maście</translation>
    </message>
    <message>
        <source>Четыре масти</source>
        <translation>Cztery maście</translation>
    </message>
</context>
<context>
    <name>TWinCheck</name>
    <message>
        <source>Считаю ходы...</source>
        <translation>Liczę ruchy...</translation>
    </message>
    <message>
        <source>Эту партию ещё можно выиграть</source>
        <translation>Tę partię wciąż można wygrać</translation>
    </message>
    <message>
        <source>Эту партию уже не выиграть</source>
        <translation>Tej partii już się nie wygra</translation>
    </message>
    <message>
        <source>Не знаю: поиск не успел</source>
        <translation>Nie wiem: poszukiwania nie zdążyły</translation>
    </message>
</context>
<context>
    <name>TableAccessible</name>
    <message>
        <source>стол</source>
        <translation>stół</translation>
    </message>
</context>
</TS>
