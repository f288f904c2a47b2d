<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA">
<context>
    <name>CardNames</name>
    <message>
        <source>пик</source>
        <translation>пік</translation>
    </message>
    <message>
        <source>треф</source>
        <translation>треф</translation>
    </message>
    <message>
        <source>бубен</source>
        <translation>бубон</translation>
    </message>
    <message>
        <source>червей</source>
        <translation>черв</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a card&apos;s rank, then its suit: дама пик</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>двойка</source>
        <translation>двійка</translation>
    </message>
    <message>
        <source>тройка</source>
        <translation>трійка</translation>
    </message>
    <message>
        <source>четвёрка</source>
        <translation>четвірка</translation>
    </message>
    <message>
        <source>пятёрка</source>
        <translation>п’ятірка</translation>
    </message>
    <message>
        <source>шестёрка</source>
        <translation>шістка</translation>
    </message>
    <message>
        <source>семёрка</source>
        <translation>сімка</translation>
    </message>
    <message>
        <source>восьмёрка</source>
        <translation>вісімка</translation>
    </message>
    <message>
        <source>девятка</source>
        <translation>дев’ятка</translation>
    </message>
    <message>
        <source>десятка</source>
        <translation>десятка</translation>
    </message>
    <message>
        <source>валет</source>
        <translation>валет</translation>
    </message>
    <message>
        <source>дама</source>
        <translation>дама</translation>
    </message>
    <message>
        <source>король</source>
        <translation>король</translation>
    </message>
    <message>
        <source>туз</source>
        <translation>туз</translation>
    </message>
    <message>
        <source>закрытая карта</source>
        <translation>закрита карта</translation>
    </message>
    <message>
        <source>двойку</source>
        <translation>двійку</translation>
    </message>
    <message>
        <source>тройку</source>
        <translation>трійку</translation>
    </message>
    <message>
        <source>четвёрку</source>
        <translation>четвірку</translation>
    </message>
    <message>
        <source>пятёрку</source>
        <translation>п’ятірку</translation>
    </message>
    <message>
        <source>шестёрку</source>
        <translation>шістку</translation>
    </message>
    <message>
        <source>семёрку</source>
        <translation>сімку</translation>
    </message>
    <message>
        <source>восьмёрку</source>
        <translation>вісімку</translation>
    </message>
    <message>
        <source>девятку</source>
        <translation>дев’ятку</translation>
    </message>
    <message>
        <source>десятку</source>
        <translation>десятку</translation>
    </message>
    <message>
        <source>валета</source>
        <translation>валета</translation>
    </message>
    <message>
        <source>даму</source>
        <translation>даму</translation>
    </message>
    <message>
        <source>короля</source>
        <translation>короля</translation>
    </message>
    <message>
        <source>туза</source>
        <translation>туза</translation>
    </message>
    <message>
        <source>пики</source>
        <translation>піки</translation>
    </message>
    <message>
        <source>трефы</source>
        <translation>трефи</translation>
    </message>
    <message>
        <source>бубны</source>
        <translation>бубни</translation>
    </message>
    <message>
        <source>черви</source>
        <translation>черви</translation>
    </message>
</context>
<context>
    <name>DataFolders</name>
    <message>
        <source>tarlen.html</source>
        <comment>the help page&apos;s file name</comment>
        <translation>tarlen_uk.html</translation>
    </message>
</context>
<context>
    <name>Decks</name>
    <message>
        <source>Колода игры</source>
        <translation>Колода гри</translation>
    </message>
    <message>
        <source>Колоды %1 нет.</source>
        <translation>Колоди %1 немає.</translation>
    </message>
    <message>
        <source>В колоде %1 нет описания index.desktop с файлом SVG.</source>
        <translation>У колоді %1 немає опису index.desktop із файлом SVG.</translation>
    </message>
    <message>
        <source>Колода %1 не читается (файл больше %2 МБ или недоступен).</source>
        <translation>Колода %1 не читається (файл більший за %2 МБ або недоступний).</translation>
    </message>
    <message>
        <source>Файл колоды %1 — не SVG или повреждён.</source>
        <translation>Файл колоди %1 — не SVG або пошкоджений.</translation>
    </message>
    <message>
        <source>Колода %1 открывается слишком долго.</source>
        <translation>Колода %1 відкривається надто довго.</translation>
    </message>
    <message>
        <source>В колоде %1 нет карты «%2».</source>
        <translation>У колоді %1 немає карти «%2».</translation>
    </message>
    <message>
        <source>Модуль колод %1 не загружается: %2</source>
        <translation>Модуль колод %1 не завантажується: %2</translation>
    </message>
    <message>
        <source>Модуль колод не найден (искали: %1).</source>
        <translation>Модуль колод не знайдено (шукали: %1).</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Файл обрывается посреди записи.</source>
        <translation>Файл обривається посеред запису.</translation>
    </message>
    <message>
        <source>Файл испорчен: строки, которых игра не могла записать, не показаны.</source>
        <translation>Файл пошкоджено: рядки, яких гра не могла записати, не показано.</translation>
    </message>
    <message>
        <source>Таблицу чемпионов сейчас пишет другая копия игры.</source>
        <translation>Таблицю чемпіонів зараз записує інша копія гри.</translation>
    </message>
    <message>
        <source>%1 не был файлом блокировки.
Он сохранён как
%2</source>
        <translation>%1 не був файлом блокування.
Його збережено як
%2</translation>
    </message>
    <message>
        <source>%1 не файл блокировки, и убрать его нельзя; игра его не трогает.</source>
        <translation>%1 — не файл блокування, і прибрати його не можна; гра його не чіпає.</translation>
    </message>
    <message>
        <source>%1 not found</source>
        <translation>%1 не знайдено</translation>
    </message>
    <message>
        <source>file %1
incorrect library format</source>
        <translation>файл %1
неправильний формат бібліотеки</translation>
    </message>
    <message>
        <source>Статистику сейчас пишет другая копия игры.</source>
        <translation>Статистику зараз записує інша копія гри.</translation>
    </message>
    <message>
        <source>Это не обычный файл.</source>
        <translation>Це не звичайний файл.</translation>
    </message>
    <message>
        <source>Файл больше любого, что пишет игра.</source>
        <translation>Файл більший за будь-який, що його записує гра.</translation>
    </message>
    <message>
        <source>Error Writing File
%1
%2</source>
        <translation>Помилка запису файлу
%1
%2</translation>
    </message>
    <message>
        <source>%1: на его месте была ссылка не на файл игры.
Она сохранена как
%2</source>
        <translation>%1: на його місці було посилання не на файл гри.
Його збережено як
%2</translation>
    </message>
    <message>
        <source>%1 не читается: %2
Старый файл сохранён как
%3</source>
        <translation>%1 не читається: %2
Старий файл збережено як
%3</translation>
    </message>
    <message>
        <source>%1: на его месте был не обычный файл.
Он сохранён как
%2</source>
        <translation>%1: на його місці був не звичайний файл.
Його збережено як
%2</translation>
    </message>
    <message>
        <source>%1 испорчен.
Старый файл сохранён как
%2</source>
        <translation>%1 пошкоджено.
Старий файл збережено як
%2</translation>
    </message>
    <message>
        <source>Домашняя папка не найдена: настройки, результаты и начатая партия сохранятся только до выхода из игры.</source>
        <translation>Домашню теку не знайдено: налаштування, результати й розпочата партія збережуться лише до виходу з гри.</translation>
    </message>
</context>
<context>
    <name>SolveTool</name>
    <message>
        <source>Incorrect format or error read file</source>
        <translation>неправильний формат або помилка читання файлу</translation>
    </message>
    <message>
        <source>give one game, deal or range only</source>
        <translation>вкажіть щось одне: гру, роздачу або діапазон</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>після %1 потрібне значення</translation>
    </message>
    <message>
        <source>bad deal number: %1</source>
        <translation>неправильний номер роздачі: %1</translation>
    </message>
    <message>
        <source>bad range: %1 (FIRST-LAST, 1 to 999999999)</source>
        <translation>неправильний діапазон: %1 (ВІД-ДО, від 1 до 999999999)</translation>
    </message>
    <message>
        <source>bad number of seconds: %1</source>
        <translation>неправильна кількість секунд: %1</translation>
    </message>
    <message>
        <source>bad number of nodes: %1</source>
        <translation>неправильна кількість позицій: %1</translation>
    </message>
    <message>
        <source>bad number of jobs: %1</source>
        <translation>неправильна кількість потоків: %1</translation>
    </message>
    <message>
        <source>bad number of suits: %1 (1, 2 or 4)</source>
        <translation>неправильна кількість мастей: %1 (1, 2 або 4)</translation>
    </message>
    <message>
        <source>unknown option: %1</source>
        <translation>невідомий параметр: %1</translation>
    </message>
    <message>
        <source>nothing to do</source>
        <translation>немає чого робити</translation>
    </message>
    <message>
        <source>--out goes with one game or deal</source>
        <translation>--out працює лише з однією грою або роздачею</translation>
    </message>
    <message>
        <source>--hint goes with one game or deal</source>
        <translation>--hint працює лише з однією грою або роздачею</translation>
    </message>
    <message>
        <source>--hint takes no --seconds or --nodes</source>
        <translation>--hint не приймає --seconds і --nodes</translation>
    </message>
    <message>
        <source>--out-dir goes with --play</source>
        <translation>--out-dir працює лише з --play</translation>
    </message>
    <message>
        <source>--jobs goes with --judge or --play</source>
        <translation>--jobs працює лише з --judge або --play</translation>
    </message>
    <message>
        <source>--suits goes with a deal or a range; a saved game knows its own</source>
        <translation>--suits працює з роздачею або діапазоном; збережена гра знає свої масті</translation>
    </message>
    <message>
        <source>--nodes goes with a game, a deal or --judge</source>
        <translation>--nodes працює з грою, роздачею або --judge</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>не вдалося записати %1: %2</translation>
    </message>
    <message>
        <source>the game refused the solver&apos;s line; counted as unknown</source>
        <translation>гра не прийняла знайдені ходи; результат вважається unknown</translation>
    </message>
    <message>
        <source>no winning line, %1 not written</source>
        <translation>виграшу не знайдено, %1 не записано</translation>
    </message>
    <message>
        <source>the game is won; no hint</source>
        <translation>гру вже виграно; підказки немає</translation>
    </message>
    <message>
        <source>no move to make, %1 not written</source>
        <translation>ходів немає, %1 не записано</translation>
    </message>
    <message>
        <source>the game refused the hint&apos;s move, %1 not written</source>
        <translation>гра не прийняла хід підказки, %1 не записано</translation>
    </message>
    <message>
        <source>the game refused the solver&apos;s line</source>
        <translation>гра не прийняла знайдені ходи</translation>
    </message>
    <message>
        <source>--analyse goes with one saved game, without --hint</source>
        <translation>--analyse працює лише з однією збереженою грою, без --hint</translation>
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
        <translation>виклик: tarlen-solve ГРА.SOL [--out ВИГРАШ.SOL] [--seconds S] [--nodes K]
        tarlen-solve --deal N [--out ВИГРАШ.SOL] [--seconds S] [--nodes K]
        tarlen-solve ГРА.SOL --hint [--out ДАЛІ.SOL]
        tarlen-solve --deal N --hint [--out ДАЛІ.SOL]
        tarlen-solve ГРА.SOL --analyse [--out ХОДИ.SOL] [--seconds S] [--nodes K]
        tarlen-solve --judge ВІД-ДО [--seconds S] [--nodes K] [--jobs J]
        tarlen-solve --play ВІД-ДО [--out-dir D] [--jobs J] [--strength]
        tarlen-solve --help | --version
Роздача, --judge і --play приймають --suits 1, 2 або 4 (типово 4);
збережена гра сама знає свої масті. Номери роздач — від 1 до 999999999.
Пошук зупиняється через S секунд (типово 10); --nodes без --seconds обмежує
його лише кількістю позицій, тож відповідь однакова на будь-якому комп’ютері,
а разом із --seconds — тим, що настане раніше. --hint друкує підказку, яку
дала б гра, а з --out зберігає гру після цього ходу. --jobs ділить діапазон
між J потоками (типово по потоку на ядро); надруковане й записане однакове
за будь-якої їхньої кількості.
--strength дає --play і --hint дивитися далі, за кілька разів більший час.
--analyse шукає в історії гри хід, який її програв, у межах K позицій
(типово стільки ж, скільки у вікні гри); --out зберігає гру до останнього
столу, з якого ще можна було виграти, а за ним — виграш звідти.
</translation>
    </message>
    <message>
        <source>--strength goes with --play or --hint</source>
        <translation>--strength працює лише з --play або --hint</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message numerus="yes">
        <source>Это можно покласть в %n стопоку</source>
        <translation>
            <numerusform>Це можна покласти на %n купку</numerusform>
            <numerusform>Це можна покласти на %n купки</numerusform>
            <numerusform>Це можна покласти на %n купок</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n место ждет это</source>
        <translation>
            <numerusform>%n місце чекає на це</numerusform>
            <numerusform>%n місця чекають на це</numerusform>
            <numerusform>%n місць чекають на це</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Можно положить. (%n место)</source>
        <translation>
            <numerusform>Можна покласти. (%n місце)</numerusform>
            <numerusform>Можна покласти. (%n місця)</numerusform>
            <numerusform>Можна покласти. (%n місць)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Имеется %n место для этой пачки</source>
        <translation>
            <numerusform>Є %n місце для цієї пачки</numerusform>
            <numerusform>Є %n місця для цієї пачки</numerusform>
            <numerusform>Є %n місць для цієї пачки</numerusform>
        </translation>
    </message>
    <message>
        <source>Число возможных кандидатов :%1</source>
        <translation>Кількість можливих кандидатів: %1</translation>
    </message>
    <message>
        <source>Никуда не поставишь</source>
        <translation>Нікуди не поставиш</translation>
    </message>
    <message>
        <source>Это не перетаскивается</source>
        <translation>Це не перетягується</translation>
    </message>
    <message>
        <source>Просто так посмотри</source>
        <translation>Подивитися завжди можна</translation>
    </message>
    <message>
        <source>Это невозможно никуда покласть</source>
        <translation>Це нікуди не прилаштуєш</translation>
    </message>
    <message>
        <source>Отпусти ее пожалуйста</source>
        <translation>Відпусти її, будь ласка</translation>
    </message>
    <message>
        <source>Раздача успешно завершена</source>
        <translation>Роздачу успішно завершено</translation>
    </message>
    <message>
        <source>Состояние:- начало игры</source>
        <translation>Стан:- початок гри</translation>
    </message>
    <message>
        <source>С этого и начнем</source>
        <translation>З цього й почнемо</translation>
    </message>
    <message>
        <source>Вот такой расклад у нас нынче</source>
        <translation>Ось такий у нас сьогодні розклад</translation>
    </message>
    <message>
        <source>Роздано. Можно начинать</source>
        <translation>Роздано. Можна починати</translation>
    </message>
</context>
<context>
    <name>SpokenNames</name>
    <message>
        <source>колода пуста</source>
        <translation>колода порожня</translation>
    </message>
    <message numerus="yes">
        <source>колода: %n раздача</source>
        <comment>rows left to deal</comment>
        <translation>
            <numerusform>колода: %n роздача</numerusform>
            <numerusform>колода: %n роздачі</numerusform>
            <numerusform>колода: %n роздач</numerusform>
        </translation>
    </message>
    <message>
        <source>пустой столбец %1</source>
        <translation>порожній стовпець %1</translation>
    </message>
    <message>
        <source>столбец %1</source>
        <translation>стовпець %1</translation>
    </message>
    <message>
        <source>место для масти %1</source>
        <translation>місце для масті %1</translation>
    </message>
    <message>
        <source>пусто</source>
        <translation>порожньо</translation>
    </message>
    <message numerus="yes">
        <source>%n карта</source>
        <comment>cards in the stock</comment>
        <translation>
            <numerusform>%n карта</numerusform>
            <numerusform>%n карти</numerusform>
            <numerusform>%n карт</numerusform>
        </translation>
    </message>
    <message>
        <source>собраны %1</source>
        <comment>a complete suit: собраны черви</comment>
        <translation>зібрано %1</translation>
    </message>
    <message>
        <source>открыта: %1</source>
        <translation>відкрита: %1</translation>
    </message>
    <message>
        <source>открыты: %1</source>
        <translation>відкриті: %1</translation>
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
            <numerusform>%n закрита</numerusform>
            <numerusform>%n закриті</numerusform>
            <numerusform>%n закритих</numerusform>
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
        <translation>Про програму</translation>
    </message>
    <message>
        <source>Игрушка &quot;Tarlen&quot;.   v%1</source>
        <translation>Іграшка «Tarlen».   v%1</translation>
    </message>
    <message>
        <source>© Tarlen, свободная программа</source>
        <translation>© Tarlen, вільна програма</translation>
    </message>
    <message>
        <source>Автор: команда Tarlen</source>
        <translation>Автор: команда Tarlen</translation>
    </message>
    <message>
        <source>Home Page</source>
        <translation>Домашня сторінка</translation>
    </message>
    <message>
        <source>Почта</source>
        <translation>Пошта</translation>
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
        <translation>Розбираю партію...</translation>
    </message>
    <message>
        <source>Эту партию ещё можно выиграть: ни один ход её не проиграл.</source>
        <translation>Цю партію ще можна виграти: жоден хід її не програв.</translation>
    </message>
    <message>
        <source>Эту раздачу нельзя было выиграть никак: выигрыша не было уже с первого хода.</source>
        <translation>Цю роздачу не можна було виграти ніяк: виграшу не було вже з першого ходу.</translation>
    </message>
    <message>
        <source>Партию можно было выиграть до хода %1: %2. После этого хода выигрыша уже не было.</source>
        <extracomment>%1: the move&apos;s number, %2: the move in the hint&apos;s words</extracomment>
        <translation>Партію можна було виграти до ходу %1: %2. Після цього ходу виграшу вже не було.</translation>
    </message>
    <message>
        <source>Разбор не успел найти ход, который проиграл партию. Доказано, что до хода %1 (%2) её ещё можно было выиграть.</source>
        <extracomment>%1: the move&apos;s number, %2: the move in the hint&apos;s words</extracomment>
        <translation>Розбір не встиг знайти хід, який програв партію. Доведено, що до ходу %1 (%2) її ще можна було виграти.</translation>
    </message>
    <message>
        <source>Разбор не успел: выигрыша не нашлось, но и проигрыш с первого хода не доказан.</source>
        <translation>Розбір не встиг: виграшу не знайшлося, але й програш із першого ходу не доведено.</translation>
    </message>
    <message>
        <source>Как стоит сейчас, партия проиграна.</source>
        <translation>Як зараз стоїть, партію програно.</translation>
    </message>
    <message>
        <source>После хода %1 выигрыша уже нет.</source>
        <translation>Після ходу %1 виграшу вже немає.</translation>
    </message>
</context>
<context>
    <name>TDemonstration</name>
    <message>
        <source>Полезных ходов больше не осталось: демонстрация окончена</source>
        <translation>Корисних ходів більше не лишилося: демонстрацію закінчено</translation>
    </message>
    <message>
        <source>Демонстрация: играет компьютер</source>
        <translation>Демонстрація: грає комп’ютер</translation>
    </message>
    <message>
        <source>Демонстрация окончена</source>
        <translation>Демонстрацію закінчено</translation>
    </message>
    <message>
        <source>Демонстрация остановилась: ход не удался</source>
        <translation>Демонстрація зупинилася: хід не вдався</translation>
    </message>
    <message>
        <source>Демонстрация: %1</source>
        <extracomment>%1: the move, in the hint&apos;s words (&quot;положи восьмёрку треф на девятку червей&quot;)</extracomment>
        <translation>Демонстрація: %1</translation>
    </message>
    <message>
        <source>Демонстрация выиграла партию</source>
        <translation>Демонстрація виграла партію</translation>
    </message>
    <message>
        <source>Демонстрация остановлена</source>
        <translation>Демонстрацію зупинено</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Новая игра</source>
        <translation>Нова гра</translation>
    </message>
    <message>
        <source>Рестарт</source>
        <translation>Рестарт</translation>
    </message>
    <message>
        <source>Сохранить</source>
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>Загрузить</source>
        <translation>Завантажити</translation>
    </message>
    <message>
        <source>Таблица чемпионов</source>
        <translation>Таблиця чемпіонів</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Вихід</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Повторити</translation>
    </message>
    <message>
        <source>Подсказка</source>
        <translation>Підказка</translation>
    </message>
    <message>
        <source>Можно ли выиграть?</source>
        <translation>Чи можна виграти?</translation>
    </message>
    <message>
        <source>Демонстрация</source>
        <translation>Демонстрація</translation>
    </message>
    <message>
        <source>Разбор партии</source>
        <translation>Розбір партії</translation>
    </message>
    <message>
        <source>Продолжать начатую игру</source>
        <translation>Продовжувати розпочату гру</translation>
    </message>
    <message>
        <source>Убирать собранные масти</source>
        <translation>Прибирати зібрані масті</translation>
    </message>
    <message>
        <source>Анимация</source>
        <translation>Анімація</translation>
    </message>
    <message>
        <source>Карты по размеру окна</source>
        <translation>Карти за розміром вікна</translation>
    </message>
    <message>
        <source>Выбрать игру...</source>
        <translation>Вибрати гру...</translation>
    </message>
    <message>
        <source>Статистика</source>
        <translation>Статистика</translation>
    </message>
    <message>
        <source>Card saver</source>
        <translation>Заставка з карт</translation>
    </message>
    <message>
        <source>Настройки...</source>
        <translation>Налаштування...</translation>
    </message>
    <message>
        <source>Содержание</source>
        <translation>Зміст</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>Про програму</translation>
    </message>
    <message>
        <source>Выход !!!</source>
        <translation>Вихід!!!</translation>
    </message>
    <message>
        <source>Решатель смотрит на все карты, и на закрытые тоже</source>
        <translation>Тут комп’ютер дивиться на всі карти, і на закриті теж</translation>
    </message>
    <message>
        <source>Компьютер играет сам, видя только открытые карты; любая клавиша его остановит</source>
        <translation>Комп’ютер грає сам, бачачи лише відкриті карти; будь-яка клавіша його зупинить</translation>
    </message>
    <message>
        <source>Только цвет</source>
        <translation>Лише колір</translation>
    </message>
    <message>
        <source>Фон    %1</source>
        <translation>Фон    %1</translation>
    </message>
    <message>
        <source>Градиент</source>
        <translation>Градієнт</translation>
    </message>
    <message>
        <source>Радуга</source>
        <translation>Веселка</translation>
    </message>
    <message>
        <source>Файл</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Игра</source>
        <translation>Гра</translation>
    </message>
    <message>
        <source>Параметры</source>
        <translation>Параметри</translation>
    </message>
    <message>
        <source>Картинка</source>
        <translation>Фон столу</translation>
    </message>
    <message>
        <source>Масти новой игры</source>
        <translation>Масті нової гри</translation>
    </message>
    <message>
        <source>Одна масть</source>
        <translation>Одна масть</translation>
    </message>
    <message>
        <source>Две масти</source>
        <translation>Дві масті</translation>
    </message>
    <message>
        <source>Четыре масти</source>
        <translation>Чотири масті</translation>
    </message>
    <message>
        <source>Справка</source>
        <translation>Довідка</translation>
    </message>
    <message>
        <source>---Нет---</source>
        <translation>---Немає---</translation>
    </message>
    <message>
        <source>Фон 1</source>
        <translation>Фон 1</translation>
    </message>
    <message>
        <source>Фон 2</source>
        <translation>Фон 2</translation>
    </message>
    <message>
        <source>Фон 3</source>
        <translation>Фон 3</translation>
    </message>
    <message>
        <source>Фон 4</source>
        <translation>Фон 4</translation>
    </message>
    <message>
        <source>Фон 5</source>
        <translation>Фон 5</translation>
    </message>
    <message>
        <source>Фон 6</source>
        <translation>Фон 6</translation>
    </message>
    <message>
        <source>Фон 7</source>
        <translation>Фон 7</translation>
    </message>
    <message>
        <source>Настройки</source>
        <translation>Налаштування</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Нова гра</translation>
    </message>
    <message>
        <source>Restart game</source>
        <translation>Рестарт гри</translation>
    </message>
    <message>
        <source>Save game</source>
        <translation>Зберегти гру</translation>
    </message>
    <message>
        <source>Load game</source>
        <translation>Завантажити гру</translation>
    </message>
    <message>
        <source>Undo (U)</source>
        <translation>Скасувати (U)</translation>
    </message>
    <message>
        <source>Redo (R)</source>
        <translation>Повторити (R)</translation>
    </message>
    <message>
        <source>Подсказка (H)</source>
        <translation>Підказка (H)</translation>
    </message>
    <message>
        <source>Номер игры (от %1 до %2):</source>
        <translation>Номер гри (від %1 до %2):</translation>
    </message>
    <message>
        <source>Номер игры — целое число от 1 до 999 999 999.</source>
        <translation>Номер гри — ціле число від 1 до 999 999 999.</translation>
    </message>
    <message>
        <source>Выбрать игру</source>
        <translation>Вибрати гру</translation>
    </message>
    <message>
        <source>Ищу выигрышную раскладку...</source>
        <translation>Шукаю виграшну роздачу...</translation>
    </message>
    <message>
        <source>Не удалось найти раскладку, которая наверняка сходится. Сдаю обычную.</source>
        <translation>Не вдалося знайти роздачу, яка напевно сходиться. Роздаю звичайну.</translation>
    </message>
    <message>
        <source>Как в системе</source>
        <translation>Як у системі</translation>
    </message>
    <message>
        <source>Язык</source>
        <translation>Мова</translation>
    </message>
    <message>
        <source>Язык игры сменится при следующем её запуске.</source>
        <translation>Мова гри зміниться під час її наступного запуску.</translation>
    </message>
    <message>
        <source>Справка не найдена: файла %1 нет.</source>
        <translation>Довідку не знайдено: файлу %1 немає.</translation>
    </message>
    <message>
        <source>Не удалось открыть справку: на этом компьютере нет программы, которая показывает страницы HTML.
Справка лежит здесь:
%1</source>
        <translation>Не вдалося відкрити довідку: на цьому комп’ютері немає програми, що показує сторінки HTML.
Довідка лежить тут:
%1</translation>
    </message>
    <message>
        <source>Moves:%1</source>
        <translation>Ходи:%1</translation>
    </message>
    <message>
        <source>Undo moves:%1</source>
        <translation>Скасовані ходи:%1</translation>
    </message>
    <message>
        <source>Игра № %1</source>
        <translation>Гра № %1</translation>
    </message>
    <message numerus="yes">
        <source>Игра № %1, %n масть</source>
        <comment>the deal&apos;s number and its suits</comment>
        <translation>
            <numerusform>Гра № %1, %n масть</numerusform>
            <numerusform>Гра № %1, %n масті</numerusform>
            <numerusform>Гра № %1, %n мастей</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n масть</source>
        <comment>a loaded game&apos;s suits</comment>
        <translation>
            <numerusform>%n масть</numerusform>
            <numerusform>%n масті</numerusform>
            <numerusform>%n мастей</numerusform>
        </translation>
    </message>
    <message>
        <source>Возникает вопрос: Sure ?</source>
        <translation>Виникає питання: Sure ?</translation>
    </message>
    <message>
        <source>Эта победа не твоя: партию доигрывал или разбирал компьютер, и в таблицу чемпионов она не идёт</source>
        <translation>Ця перемога не твоя: партію догравав або розбирав комп’ютер, тож до таблиці чемпіонів вона не потрапляє</translation>
    </message>
    <message>
        <source>В столбец %1 это не положишь</source>
        <translation>У стовпець %1 це не покладеш</translation>
    </message>
    <message>
        <source>Файл настроек</source>
        <translation>Файл налаштувань</translation>
    </message>
    <message>
        <source>Новый масштаб вступит в силу при следующем запуске игры.</source>
        <translation>Новий масштаб набуде чинності під час наступного запуску гри.</translation>
    </message>
    <message>
        <source>Масштаб %1 не помещается на этом экране: окно открыто в масштабе %2.</source>
        <translation>Масштаб %1 не вміщується на цьому екрані: вікно відкрито в масштабі %2.</translation>
    </message>
    <message>
        <source>Масштаб %1 не поместится на этом экране: при следующем запуске окно откроется в самом крупном масштабе, какой поместится.</source>
        <translation>Масштаб %1 не вміститься на цьому екрані: під час наступного запуску вікно відкриється в найбільшому масштабі, який вміститься.</translation>
    </message>
    <message>
        <source>Масштаб</source>
        <translation>Масштаб</translation>
    </message>
    <message>
        <source>%1 — не поместится на этом экране</source>
        <translation>%1 — не вміститься на цьому екрані</translation>
    </message>
    <message>
        <source>ru</source>
        <comment>the code of this translation&apos;s language: en, de, pl, zh_CN...</comment>
        <translation>uk</translation>
    </message>
    <message>
        <source>Колода не открылась, карты пока свои. %1</source>
        <translation>Колода не відкрилася, карти поки що свої. %1</translation>
    </message>
    <message>
        <source>Колода не подошла, карты остаются прежними. %1</source>
        <translation>Колода не підійшла, карти лишаються як були. %1</translation>
    </message>
    <message>
        <source>Колода</source>
        <translation>Колода</translation>
    </message>
    <message>
        <source>Рубашка колоды</source>
        <translation>Сорочка колоди</translation>
    </message>
</context>
<context>
    <name>TForm5</name>
    <message>
        <source>Место</source>
        <translation>Місце</translation>
    </message>
    <message>
        <source>Имя</source>
        <translation>Ім’я</translation>
    </message>
    <message>
        <source>Результат</source>
        <translation>Результат</translation>
    </message>
    <message>
        <source>Обнулить</source>
        <translation>Обнулити</translation>
    </message>
    <message>
        <source>Закрой</source>
        <translation>Закрий</translation>
    </message>
    <message>
        <source>Список чемпионов — одна масть</source>
        <translation>Таблиця чемпіонів — одна масть</translation>
    </message>
    <message>
        <source>Список чемпионов — две масти</source>
        <translation>Таблиця чемпіонів — дві масті</translation>
    </message>
    <message>
        <source>Список чемпионов</source>
        <translation>Таблиця чемпіонів</translation>
    </message>
    <message>
        <source>Файл таблицы чемпионов</source>
        <translation>Файл таблиці чемпіонів</translation>
    </message>
</context>
<context>
    <name>TGameLessons</name>
    <message>
        <source>Разбор партии смотрит на все карты, и на закрытые тоже. После него эта партия уже не будет считаться твоей: в таблицу чемпионов она не попадёт, а в статистике будет считаться невыигранной.

Разобрать партию?</source>
        <translation>Розбір партії дивиться на всі карти, і на закриті теж. Після нього ця партія вже не вважатиметься твоєю: до таблиці чемпіонів вона не потрапить, а в статистиці вважатиметься невиграною.

Розібрати партію?</translation>
    </message>
    <message>
        <source>Стол перед ходом %1. Отмеченный ход проиграл партию: сыграй иначе</source>
        <translation>Стіл перед ходом %1. Позначений хід програв партію: зіграй інакше</translation>
    </message>
    <message>
        <source>Стол перед ходом %1: отсюда партию ещё можно выиграть</source>
        <translation>Стіл перед ходом %1: звідси партію ще можна виграти</translation>
    </message>
    <message>
        <source>Вернуться и сыграть иначе</source>
        <translation>Повернутися й зіграти інакше</translation>
    </message>
    <message>
        <source>Показать выигрыш</source>
        <translation>Показати виграш</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Закрити</translation>
    </message>
</context>
<context>
    <name>TGameStatistics</name>
    <message>
        <source>Файл статистики</source>
        <translation>Файл статистики</translation>
    </message>
</context>
<context>
    <name>THint</name>
    <message>
        <source>Дай подумать...</source>
        <translation>Дай подумати...</translation>
    </message>
    <message numerus="yes">
        <source>Совет: положи %3 в пустой столбец %2</source>
        <comment>%n: the cards that move</comment>
        <translation>
            <numerusform>Підказка: поклади %3 у порожній стовпець %2</numerusform>
            <numerusform>Підказка: поклади %3 у порожній стовпець %2 (%n карти)</numerusform>
            <numerusform>Підказка: поклади %3 у порожній стовпець %2 (%n карт)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Совет: положи %3 на %4</source>
        <comment>%n: the cards that move</comment>
        <translation>
            <numerusform>Підказка: поклади %3 на %4</numerusform>
            <numerusform>Підказка: поклади %3 на %4 (%n карти)</numerusform>
            <numerusform>Підказка: поклади %3 на %4 (%n карт)</numerusform>
        </translation>
    </message>
    <message>
        <source>Совет: убери собранные %2 из столбца %1</source>
        <translation>Підказка: прибери зібрані %2 зі стовпця %1</translation>
    </message>
    <message>
        <source>Совет: сдай новый ряд</source>
        <translation>Підказка: роздай новий ряд</translation>
    </message>
    <message>
        <source>Полезных ходов больше не осталось</source>
        <translation>Підказка: корисних ходів більше не лишилося</translation>
    </message>
    <message numerus="yes">
        <source>положи %3 в пустой столбец %2</source>
        <comment>%n: the cards that move</comment>
        <translation>
            <numerusform>поклади %3 у порожній стовпець %2</numerusform>
            <numerusform>поклади %3 у порожній стовпець %2 (%n карти)</numerusform>
            <numerusform>поклади %3 у порожній стовпець %2 (%n карт)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>положи %3 на %4</source>
        <comment>%n: the cards that move</comment>
        <translation>
            <numerusform>поклади %3 на %4</numerusform>
            <numerusform>поклади %3 на %4 (%n карти)</numerusform>
            <numerusform>поклади %3 на %4 (%n карт)</numerusform>
        </translation>
    </message>
    <message>
        <source>убери собранные %2 из столбца %1</source>
        <translation>прибери зібрані %2 зі стовпця %1</translation>
    </message>
    <message>
        <source>сдай новый ряд</source>
        <translation>роздай новий ряд</translation>
    </message>
</context>
<context>
    <name>TKeptGameFile</name>
    <message>
        <source>Файл начатой партии</source>
        <translation>Файл розпочатої партії</translation>
    </message>
    <message>
        <source>Игра уже открыта в %1 окнах: партия этого окна не будет сохранена до следующего запуска.</source>
        <translation>Гру вже відкрито в %1 вікнах: партію цього вікна не буде збережено до наступного запуску.</translation>
    </message>
</context>
<context>
    <name>TRubDlg</name>
    <message>
        <source>Яркость:%1</source>
        <translation>Яскравість:%1</translation>
    </message>
    <message>
        <source>Настроечки</source>
        <translation>Налаштуваннячка</translation>
    </message>
    <message>
        <source>Рубашка</source>
        <translation>Сорочка</translation>
    </message>
    <message>
        <source>Мои слова </source>
        <translation>Мої слова </translation>
    </message>
    <message>
        <source>Вопрос при рестарте</source>
        <translation>Питання при рестарті</translation>
    </message>
    <message>
        <source>Только выигрышные
раскладки</source>
        <translation>Лише виграшні
роздачі</translation>
    </message>
    <message>
        <source>Цвет стола</source>
        <translation>Колір столу</translation>
    </message>
    <message>
        <source>Выбор</source>
        <translation>Вибір</translation>
    </message>
    <message>
        <source>Радуга</source>
        <translation>Веселка</translation>
    </message>
    <message>
        <source> Градиент </source>
        <translation> Градієнт </translation>
    </message>
    <message>
        <source>Верх</source>
        <translation>Верх</translation>
    </message>
    <message>
        <source>Низ</source>
        <translation>Низ</translation>
    </message>
    <message>
        <source>Библиотека картинок</source>
        <translation>Бібліотека картинок</translation>
    </message>
    <message>
        <source>Подключить</source>
        <translation>Підключити</translation>
    </message>
    <message>
        <source>Масти</source>
        <translation>Масті</translation>
    </message>
    <message>
        <source>Одна масть</source>
        <translation>Одна масть</translation>
    </message>
    <message>
        <source>Две масти</source>
        <translation>Дві масті</translation>
    </message>
    <message>
        <source>Четыре масти</source>
        <translation>Чотири масті</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Уйди</source>
        <translation>Іди собі</translation>
    </message>
    <message>
        <source>Не показывать это окно перед новой игрой</source>
        <translation>Не показувати це вікно перед новою грою</translation>
    </message>
    <message>
        <source>Pictures library (dtop*.dll)</source>
        <translation>Бібліотека картинок (dtop*.dll)</translation>
    </message>
    <message>
        <source>Библиотека должна находиться в папке программы</source>
        <translation>Бібліотека має лежати в теці програми</translation>
    </message>
    <message>
        <source>Колода</source>
        <translation>Колода</translation>
    </message>
    <message>
        <source>Рубашка колоды</source>
        <translation>Сорочка колоди</translation>
    </message>
    <message>
        <source>%1 (не найдена)</source>
        <translation>%1 (не знайдено)</translation>
    </message>
</context>
<context>
    <name>TSavedGames</name>
    <message>
        <source>Save current game</source>
        <translation>Зберегти поточну гру</translation>
    </message>
    <message>
        <source>Open saved game</source>
        <translation>Відкрити збережену гру</translation>
    </message>
    <message>
        <source>Tarlen solitare (*.SOL)</source>
        <translation>Пасьянс Tarlen (*.SOL)</translation>
    </message>
    <message>
        <source>Tarlen Solitare (*.SOL)</source>
        <translation>Пасьянс Tarlen (*.SOL)</translation>
    </message>
    <message>
        <source>В файл партии помещается не больше %1 ходов.</source>
        <translation>У файл партії вміщується не більше %1 ходів.</translation>
    </message>
</context>
<context>
    <name>TStatDlg</name>
    <message>
        <source>Статистика</source>
        <translation>Статистика</translation>
    </message>
    <message>
        <source>Сыграно игр:</source>
        <translation>Зіграно ігор:</translation>
    </message>
    <message>
        <source>Выиграно:</source>
        <translation>Виграно:</translation>
    </message>
    <message>
        <source>Процент побед:</source>
        <translation>Відсоток перемог:</translation>
    </message>
    <message>
        <source>Побед подряд сейчас:</source>
        <translation>Перемог поспіль зараз:</translation>
    </message>
    <message>
        <source>Больше всего побед подряд:</source>
        <translation>Найбільше перемог поспіль:</translation>
    </message>
    <message>
        <source>Одна масть</source>
        <translation>Одна масть</translation>
    </message>
    <message>
        <source>Две масти</source>
        <translation>Дві масті</translation>
    </message>
    <message>
        <source>Четыре масти</source>
        <translation>Чотири масті</translation>
    </message>
</context>
<context>
    <name>TWinCheck</name>
    <message>
        <source>Считаю ходы...</source>
        <translation>Рахую ходи...</translation>
    </message>
    <message>
        <source>Эту партию ещё можно выиграть</source>
        <translation>Цю партію ще можна виграти</translation>
    </message>
    <message>
        <source>Эту партию уже не выиграть</source>
        <translation>Цю партію вже не виграти</translation>
    </message>
    <message>
        <source>Не знаю: поиск не успел</source>
        <translation>Не знаю: пошук не встиг</translation>
    </message>
</context>
<context>
    <name>TableAccessible</name>
    <message>
        <source>стол</source>
        <translation>стіл</translation>
    </message>
</context>
</TS>
