<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>CardNames</name>
    <message>
        <source>пик</source>
        <translation>黑桃</translation>
    </message>
    <message>
        <source>треф</source>
        <translation>梅花</translation>
    </message>
    <message>
        <source>бубен</source>
        <translation>方块</translation>
    </message>
    <message>
        <source>червей</source>
        <translation>红桃</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a card&apos;s rank, then its suit: дама пик</comment>
        <translation>%2%1</translation>
    </message>
    <message>
        <source>двойка</source>
        <translation>2</translation>
    </message>
    <message>
        <source>тройка</source>
        <translation>3</translation>
    </message>
    <message>
        <source>четвёрка</source>
        <translation>4</translation>
    </message>
    <message>
        <source>пятёрка</source>
        <translation>5</translation>
    </message>
    <message>
        <source>шестёрка</source>
        <translation>6</translation>
    </message>
    <message>
        <source>семёрка</source>
        <translation>7</translation>
    </message>
    <message>
        <source>восьмёрка</source>
        <translation>8</translation>
    </message>
    <message>
        <source>девятка</source>
        <translation>9</translation>
    </message>
    <message>
        <source>десятка</source>
        <translation>10</translation>
    </message>
    <message>
        <source>валет</source>
        <translation>J</translation>
    </message>
    <message>
        <source>дама</source>
        <translation>Q</translation>
    </message>
    <message>
        <source>король</source>
        <translation>K</translation>
    </message>
    <message>
        <source>туз</source>
        <translation>A</translation>
    </message>
    <message>
        <source>закрытая карта</source>
        <translation>暗牌</translation>
    </message>
    <message>
        <source>двойку</source>
        <translation>2</translation>
    </message>
    <message>
        <source>тройку</source>
        <translation>3</translation>
    </message>
    <message>
        <source>четвёрку</source>
        <translation>4</translation>
    </message>
    <message>
        <source>пятёрку</source>
        <translation>5</translation>
    </message>
    <message>
        <source>шестёрку</source>
        <translation>6</translation>
    </message>
    <message>
        <source>семёрку</source>
        <translation>7</translation>
    </message>
    <message>
        <source>восьмёрку</source>
        <translation>8</translation>
    </message>
    <message>
        <source>девятку</source>
        <translation>9</translation>
    </message>
    <message>
        <source>десятку</source>
        <translation>10</translation>
    </message>
    <message>
        <source>валета</source>
        <translation>J</translation>
    </message>
    <message>
        <source>даму</source>
        <translation>Q</translation>
    </message>
    <message>
        <source>короля</source>
        <translation>K</translation>
    </message>
    <message>
        <source>туза</source>
        <translation>A</translation>
    </message>
    <message>
        <source>пики</source>
        <translation>黑桃</translation>
    </message>
    <message>
        <source>трефы</source>
        <translation>梅花</translation>
    </message>
    <message>
        <source>бубны</source>
        <translation>方块</translation>
    </message>
    <message>
        <source>черви</source>
        <translation>红桃</translation>
    </message>
</context>
<context>
    <name>DataFolders</name>
    <message>
        <source>tarlen.html</source>
        <comment>the help page&apos;s file name</comment>
        <translation>tarlen_zh_CN.html</translation>
    </message>
</context>
<context>
    <name>Decks</name>
    <message>
        <source>Колода игры</source>
        <translation>游戏自带套牌</translation>
    </message>
    <message>
        <source>Колоды %1 нет.</source>
        <translation>套牌 %1 不存在。</translation>
    </message>
    <message>
        <source>В колоде %1 нет описания index.desktop с файлом SVG.</source>
        <translation>套牌 %1 中没有指明 SVG 文件的 index.desktop。</translation>
    </message>
    <message>
        <source>Колода %1 не читается (файл больше %2 МБ или недоступен).</source>
        <translation>无法读取套牌 %1（文件超过 %2 MB 或无法访问）。</translation>
    </message>
    <message>
        <source>Файл колоды %1 — не SVG или повреждён.</source>
        <translation>套牌文件 %1 不是 SVG 或已损坏。</translation>
    </message>
    <message>
        <source>Колода %1 открывается слишком долго.</source>
        <translation>套牌 %1 打开得太慢。</translation>
    </message>
    <message>
        <source>В колоде %1 нет карты «%2».</source>
        <translation>套牌 %1 中缺少“%2”这张牌。</translation>
    </message>
    <message>
        <source>Модуль колод %1 не загружается: %2</source>
        <translation>无法加载套牌模块 %1：%2</translation>
    </message>
    <message>
        <source>Модуль колод не найден (искали: %1).</source>
        <translation>找不到套牌模块（查找过：%1）。</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Файл обрывается посреди записи.</source>
        <translation>文件在一条记录中途断掉了。</translation>
    </message>
    <message>
        <source>Файл испорчен: строки, которых игра не могла записать, не показаны.</source>
        <translation>文件已损坏：游戏不可能写出的行没有显示。</translation>
    </message>
    <message>
        <source>Таблицу чемпионов сейчас пишет другая копия игры.</source>
        <translation>另一个游戏副本正在写入冠军榜。</translation>
    </message>
    <message>
        <source>%1 не был файлом блокировки.
Он сохранён как
%2</source>
        <translation>%1 不是锁文件。
它已另存为
%2</translation>
    </message>
    <message>
        <source>%1 не файл блокировки, и убрать его нельзя; игра его не трогает.</source>
        <translation>%1 不是锁文件，也无法移走；游戏不会动它。</translation>
    </message>
    <message>
        <source>%1 not found</source>
        <translation>找不到 %1</translation>
    </message>
    <message>
        <source>file %1
incorrect library format</source>
        <translation>文件 %1
图库格式不正确</translation>
    </message>
    <message>
        <source>Статистику сейчас пишет другая копия игры.</source>
        <translation>另一个游戏副本正在写入统计。</translation>
    </message>
    <message>
        <source>Это не обычный файл.</source>
        <translation>这不是普通文件。</translation>
    </message>
    <message>
        <source>Файл больше любого, что пишет игра.</source>
        <translation>文件比游戏写出的任何文件都大。</translation>
    </message>
    <message>
        <source>Error Writing File
%1
%2</source>
        <translation>写入文件出错
%1
%2</translation>
    </message>
    <message>
        <source>%1: на его месте была ссылка не на файл игры.
Она сохранена как
%2</source>
        <translation>%1：原位置上是一个不指向游戏文件的链接。
它已另存为
%2</translation>
    </message>
    <message>
        <source>%1 не читается: %2
Старый файл сохранён как
%3</source>
        <translation>无法读取 %1：%2
旧文件已另存为
%3</translation>
    </message>
    <message>
        <source>%1: на его месте был не обычный файл.
Он сохранён как
%2</source>
        <translation>%1：原位置上不是普通文件。
它已另存为
%2</translation>
    </message>
    <message>
        <source>%1 испорчен.
Старый файл сохранён как
%2</source>
        <translation>%1 已损坏。
旧文件已另存为
%2</translation>
    </message>
    <message>
        <source>Домашняя папка не найдена: настройки, результаты и начатая партия сохранятся только до выхода из игры.</source>
        <translation>找不到主文件夹：设置、成绩和未完成的牌局只保留到退出游戏为止。</translation>
    </message>
</context>
<context>
    <name>SolveTool</name>
    <message>
        <source>Incorrect format or error read file</source>
        <translation>格式不正确或读取文件出错</translation>
    </message>
    <message>
        <source>give one game, deal or range only</source>
        <translation>只能指定一项：一个牌局文件、一个牌局编号或一个编号范围</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 后面需要一个值</translation>
    </message>
    <message>
        <source>bad deal number: %1</source>
        <translation>牌局编号无效：%1</translation>
    </message>
    <message>
        <source>bad range: %1 (FIRST-LAST, 1 to 999999999)</source>
        <translation>编号范围无效：%1（首局-末局，1 到 999999999）</translation>
    </message>
    <message>
        <source>bad number of seconds: %1</source>
        <translation>秒数无效：%1</translation>
    </message>
    <message>
        <source>bad number of nodes: %1</source>
        <translation>局面数无效：%1</translation>
    </message>
    <message>
        <source>bad number of jobs: %1</source>
        <translation>线程数无效：%1</translation>
    </message>
    <message>
        <source>bad number of suits: %1 (1, 2 or 4)</source>
        <translation>花色数无效：%1（1、2 或 4）</translation>
    </message>
    <message>
        <source>unknown option: %1</source>
        <translation>未知选项：%1</translation>
    </message>
    <message>
        <source>nothing to do</source>
        <translation>无事可做：请指定一个牌局文件、一个牌局编号或一个编号范围</translation>
    </message>
    <message>
        <source>--out goes with one game or deal</source>
        <translation>--out 只能用于一个牌局文件或一个牌局编号</translation>
    </message>
    <message>
        <source>--hint goes with one game or deal</source>
        <translation>--hint 只能用于一个牌局文件或一个牌局编号</translation>
    </message>
    <message>
        <source>--hint takes no --seconds or --nodes</source>
        <translation>--hint 不接受 --seconds 和 --nodes</translation>
    </message>
    <message>
        <source>--out-dir goes with --play</source>
        <translation>--out-dir 只能与 --play 一起使用</translation>
    </message>
    <message>
        <source>--jobs goes with --judge or --play</source>
        <translation>--jobs 只能与 --judge 或 --play 一起使用</translation>
    </message>
    <message>
        <source>--suits goes with a deal or a range; a saved game knows its own</source>
        <translation>--suits 只能用于牌局编号或编号范围；保存的牌局自己记得花色</translation>
    </message>
    <message>
        <source>--nodes goes with a game, a deal or --judge</source>
        <translation>--nodes 只能用于牌局文件、牌局编号或 --judge</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>无法写入 %1：%2</translation>
    </message>
    <message>
        <source>the game refused the solver&apos;s line; counted as unknown</source>
        <translation>游戏不接受求解器给出的走法；结果记为未知</translation>
    </message>
    <message>
        <source>no winning line, %1 not written</source>
        <translation>没有找到赢法，未写入 %1</translation>
    </message>
    <message>
        <source>the game is won; no hint</source>
        <translation>这局已经赢了；没有提示</translation>
    </message>
    <message>
        <source>no move to make, %1 not written</source>
        <translation>没有可走的步，未写入 %1</translation>
    </message>
    <message>
        <source>the game refused the hint&apos;s move, %1 not written</source>
        <translation>游戏不接受提示给出的这一步，未写入 %1</translation>
    </message>
    <message>
        <source>the game refused the solver&apos;s line</source>
        <translation>游戏不接受求解器给出的走法</translation>
    </message>
    <message>
        <source>--analyse goes with one saved game, without --hint</source>
        <translation>--analyse 只能用于一个保存的牌局，且不能与 --hint 同用</translation>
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
        <translation>用法：tarlen-solve 牌局.SOL [--out 赢局.SOL] [--seconds S] [--nodes K]
      tarlen-solve --deal N [--out 赢局.SOL] [--seconds S] [--nodes K]
      tarlen-solve 牌局.SOL --hint [--out 下一步.SOL]
      tarlen-solve --deal N --hint [--out 下一步.SOL]
      tarlen-solve 牌局.SOL --analyse [--out 路线.SOL] [--seconds S] [--nodes K]
      tarlen-solve --judge 首局-末局 [--seconds S] [--nodes K] [--jobs J]
      tarlen-solve --play 首局-末局 [--out-dir D] [--jobs J] [--strength]
      tarlen-solve --help | --version
牌局编号、--judge 和 --play 可以加 --suits 1、2 或 4（默认为 4）；
保存的牌局自己记得花色。牌局编号从 1 到 999999999。
搜索在 S 秒后停止（默认 10 秒）；只给 --nodes 而不给 --seconds 时，
只按局面数限制搜索，这样在任何机器上答案都相同；
两者都给时，以先到的为准。--hint 打印游戏会给出的提示，
加上 --out 时保存走了这一步之后的牌局。
--jobs 把编号范围分给 J 个线程（默认每个核心一个）；
无论线程有多少，打印和写入的内容都一样。
--strength 让 --play 和 --hint 看得更远，耗时数倍。
--analyse 在 K 个局面之内（默认与游戏窗口所用的上限相同）回溯牌局，
找出输掉这局的那一步；--out 保存截至最后一个还能赢的局面的牌局，
后面接上从那里开始的赢法。
</translation>
    </message>
    <message>
        <source>--strength goes with --play or --hint</source>
        <translation>--strength 只能与 --play 或 --hint 一起使用</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message numerus="yes">
        <source>Это можно покласть в %n стопоку</source>
        <translation>
            <numerusform>这个能往 %n 摞上放</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n место ждет это</source>
        <translation>
            <numerusform>有 %n 个位置在等它</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Можно положить. (%n место)</source>
        <translation>
            <numerusform>可以放下。（%n 个位置）</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Имеется %n место для этой пачки</source>
        <translation>
            <numerusform>这叠牌有 %n 个地方可去</numerusform>
        </translation>
    </message>
    <message>
        <source>Число возможных кандидатов :%1</source>
        <translation>可能的候选数 :%1</translation>
    </message>
    <message>
        <source>Никуда не поставишь</source>
        <translation>哪儿都放不了</translation>
    </message>
    <message>
        <source>Это не перетаскивается</source>
        <translation>这张纹丝不动</translation>
    </message>
    <message>
        <source>Просто так посмотри</source>
        <translation>随便看看而已吧？</translation>
    </message>
    <message>
        <source>Это невозможно никуда покласть</source>
        <translation>天下之大，竟无它容身之处</translation>
    </message>
    <message>
        <source>Отпусти ее пожалуйста</source>
        <translation>请松手放开它吧</translation>
    </message>
    <message>
        <source>Раздача успешно завершена</source>
        <translation>发牌完毕，祝你好运！</translation>
    </message>
    <message>
        <source>Состояние:- начало игры</source>
        <translation>状态:- 开局</translation>
    </message>
    <message>
        <source>С этого и начнем</source>
        <translation>就从这儿开始吧</translation>
    </message>
    <message>
        <source>Вот такой расклад у нас нынче</source>
        <translation>今天的牌就是这样</translation>
    </message>
    <message>
        <source>Роздано. Можно начинать</source>
        <translation>牌发好了，开始吧</translation>
    </message>
</context>
<context>
    <name>SpokenNames</name>
    <message>
        <source>колода пуста</source>
        <translation>发牌堆已空</translation>
    </message>
    <message numerus="yes">
        <source>колода: %n раздача</source>
        <comment>rows left to deal</comment>
        <translation>
            <numerusform>发牌堆：还能发 %n 次</numerusform>
        </translation>
    </message>
    <message>
        <source>пустой столбец %1</source>
        <translation>空的第 %1 列</translation>
    </message>
    <message>
        <source>столбец %1</source>
        <translation>第 %1 列</translation>
    </message>
    <message>
        <source>место для масти %1</source>
        <translation>收牌堆 %1</translation>
    </message>
    <message>
        <source>пусто</source>
        <translation>空</translation>
    </message>
    <message numerus="yes">
        <source>%n карта</source>
        <comment>cards in the stock</comment>
        <translation>
            <numerusform>%n 张牌</numerusform>
        </translation>
    </message>
    <message>
        <source>собраны %1</source>
        <comment>a complete suit: собраны черви</comment>
        <translation>%1已收齐</translation>
    </message>
    <message>
        <source>открыта: %1</source>
        <translation>明牌：%1</translation>
    </message>
    <message>
        <source>открыты: %1</source>
        <translation>明牌：%1</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the names of open cards</comment>
        <translation>、</translation>
    </message>
    <message numerus="yes">
        <source>%n закрытая</source>
        <comment>face-down cards in a column</comment>
        <translation>
            <numerusform>%n 张暗牌</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>the face-down cards, then the open ones</comment>
        <translation>%1，%2</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>О программе</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Игрушка &quot;Tarlen&quot;.   v%1</source>
        <translation>小游戏“Tarlen”   v%1</translation>
    </message>
    <message>
        <source>© Tarlen, свободная программа</source>
        <translation>© Tarlen，自由软件</translation>
    </message>
    <message>
        <source>Автор: команда Tarlen</source>
        <translation>作者：Tarlen 团队</translation>
    </message>
    <message>
        <source>Home Page</source>
        <translation>主页</translation>
    </message>
    <message>
        <source>Почта</source>
        <translation>邮件</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>TAnalysisAid</name>
    <message>
        <source>Разбираю партию...</source>
        <translation>正在分析牌局...</translation>
    </message>
    <message>
        <source>Эту партию ещё можно выиграть: ни один ход её не проиграл.</source>
        <translation>这局仍然可以赢：没有哪一步输掉了它。</translation>
    </message>
    <message>
        <source>Эту раздачу нельзя было выиграть никак: выигрыша не было уже с первого хода.</source>
        <translation>这一局无论如何都赢不了：从第一步起就没有赢的可能。</translation>
    </message>
    <message>
        <source>Партию можно было выиграть до хода %1: %2. После этого хода выигрыша уже не было.</source>
        <extracomment>%1: the move&apos;s number, %2: the move in the hint&apos;s words</extracomment>
        <translation>在第 %1 步（%2）之前这局还能赢。走了这一步之后就再也赢不了了。</translation>
    </message>
    <message>
        <source>Разбор не успел найти ход, который проиграл партию. Доказано, что до хода %1 (%2) её ещё можно было выиграть.</source>
        <extracomment>%1: the move&apos;s number, %2: the move in the hint&apos;s words</extracomment>
        <translation>分析没来得及找出输掉这局的那一步。已证明在第 %1 步（%2）之前这局还能赢。</translation>
    </message>
    <message>
        <source>Разбор не успел: выигрыша не нашлось, но и проигрыш с первого хода не доказан.</source>
        <translation>分析没来得及完成：没有找到赢法，但也没能证明从第一步起就必输。</translation>
    </message>
    <message>
        <source>Как стоит сейчас, партия проиграна.</source>
        <translation>照现在的局面，这局已经输了。</translation>
    </message>
    <message>
        <source>После хода %1 выигрыша уже нет.</source>
        <translation>第 %1 步之后就再也赢不了了。</translation>
    </message>
</context>
<context>
    <name>TDemonstration</name>
    <message>
        <source>Полезных ходов больше не осталось: демонстрация окончена</source>
        <translation>没有有用的走法了：演示结束</translation>
    </message>
    <message>
        <source>Демонстрация: играет компьютер</source>
        <translation>演示：电脑在玩</translation>
    </message>
    <message>
        <source>Демонстрация окончена</source>
        <translation>演示结束</translation>
    </message>
    <message>
        <source>Демонстрация остановилась: ход не удался</source>
        <translation>演示停止了：有一步没走成</translation>
    </message>
    <message>
        <source>Демонстрация: %1</source>
        <extracomment>%1: the move, in the hint&apos;s words (&quot;положи восьмёрку треф на девятку червей&quot;)</extracomment>
        <translation>演示：%1</translation>
    </message>
    <message>
        <source>Демонстрация выиграла партию</source>
        <translation>演示赢了这局</translation>
    </message>
    <message>
        <source>Демонстрация остановлена</source>
        <translation>演示已停止</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Новая игра</source>
        <translation>新牌局</translation>
    </message>
    <message>
        <source>Рестарт</source>
        <translation>重新开始</translation>
    </message>
    <message>
        <source>Сохранить</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Загрузить</source>
        <translation>载入</translation>
    </message>
    <message>
        <source>Таблица чемпионов</source>
        <translation>冠军榜</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>Подсказка</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Можно ли выиграть?</source>
        <translation>还能赢吗？</translation>
    </message>
    <message>
        <source>Демонстрация</source>
        <translation>演示</translation>
    </message>
    <message>
        <source>Разбор партии</source>
        <translation>分析牌局</translation>
    </message>
    <message>
        <source>Продолжать начатую игру</source>
        <translation>继续未完成的牌局</translation>
    </message>
    <message>
        <source>Убирать собранные масти</source>
        <translation>自动收走完整花色</translation>
    </message>
    <message>
        <source>Анимация</source>
        <translation>动画</translation>
    </message>
    <message>
        <source>Карты по размеру окна</source>
        <translation>牌随窗口缩放</translation>
    </message>
    <message>
        <source>Выбрать игру...</source>
        <translation>选择牌局...</translation>
    </message>
    <message>
        <source>Статистика</source>
        <translation>统计</translation>
    </message>
    <message>
        <source>Card saver</source>
        <translation>纸牌屏保</translation>
    </message>
    <message>
        <source>Настройки...</source>
        <translation>设置...</translation>
    </message>
    <message>
        <source>Содержание</source>
        <translation>目录</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Выход !!!</source>
        <translation>退出！！！</translation>
    </message>
    <message>
        <source>Решатель смотрит на все карты, и на закрытые тоже</source>
        <translation>求解器会看所有的牌，包括暗牌</translation>
    </message>
    <message>
        <source>Компьютер играет сам, видя только открытые карты; любая клавиша его остановит</source>
        <translation>电脑自己玩，只看得到明牌；按任意键即可让它停下</translation>
    </message>
    <message>
        <source>Только цвет</source>
        <translation>纯色</translation>
    </message>
    <message>
        <source>Фон    %1</source>
        <translation>图片    %1</translation>
    </message>
    <message>
        <source>Градиент</source>
        <translation>渐变</translation>
    </message>
    <message>
        <source>Радуга</source>
        <translation>彩虹</translation>
    </message>
    <message>
        <source>Файл</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Игра</source>
        <translation>游戏</translation>
    </message>
    <message>
        <source>Параметры</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>Картинка</source>
        <translation>桌面图案</translation>
    </message>
    <message>
        <source>Масти новой игры</source>
        <translation>下一局的花色</translation>
    </message>
    <message>
        <source>Одна масть</source>
        <translation>单花色</translation>
    </message>
    <message>
        <source>Две масти</source>
        <translation>双花色</translation>
    </message>
    <message>
        <source>Четыре масти</source>
        <translation>四花色</translation>
    </message>
    <message>
        <source>Справка</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>---Нет---</source>
        <translation>---无---</translation>
    </message>
    <message>
        <source>Фон 1</source>
        <translation>图片 1</translation>
    </message>
    <message>
        <source>Фон 2</source>
        <translation>图片 2</translation>
    </message>
    <message>
        <source>Фон 3</source>
        <translation>图片 3</translation>
    </message>
    <message>
        <source>Фон 4</source>
        <translation>图片 4</translation>
    </message>
    <message>
        <source>Фон 5</source>
        <translation>图片 5</translation>
    </message>
    <message>
        <source>Фон 6</source>
        <translation>图片 6</translation>
    </message>
    <message>
        <source>Фон 7</source>
        <translation>图片 7</translation>
    </message>
    <message>
        <source>Настройки</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>新牌局</translation>
    </message>
    <message>
        <source>Restart game</source>
        <translation>重新开始</translation>
    </message>
    <message>
        <source>Save game</source>
        <translation>保存牌局</translation>
    </message>
    <message>
        <source>Load game</source>
        <translation>载入牌局</translation>
    </message>
    <message>
        <source>Undo (U)</source>
        <translation>撤销 (U)</translation>
    </message>
    <message>
        <source>Redo (R)</source>
        <translation>重做 (R)</translation>
    </message>
    <message>
        <source>Подсказка (H)</source>
        <translation>提示 (H)</translation>
    </message>
    <message>
        <source>Номер игры (от %1 до %2):</source>
        <translation>牌局编号（%1 到 %2）：</translation>
    </message>
    <message>
        <source>Номер игры — целое число от 1 до 999 999 999.</source>
        <translation>牌局编号是 1 到 999,999,999 之间的整数。</translation>
    </message>
    <message>
        <source>Выбрать игру</source>
        <translation>选择牌局</translation>
    </message>
    <message>
        <source>Ищу выигрышную раскладку...</source>
        <translation>正在寻找能赢的牌局...</translation>
    </message>
    <message>
        <source>Не удалось найти раскладку, которая наверняка сходится. Сдаю обычную.</source>
        <translation>没能找到一定能赢的牌局。改发一局普通的。</translation>
    </message>
    <message>
        <source>Как в системе</source>
        <translation>跟随系统</translation>
    </message>
    <message>
        <source>Язык</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Язык игры сменится при следующем её запуске.</source>
        <translation>游戏语言将在下次启动时更改。</translation>
    </message>
    <message>
        <source>Справка не найдена: файла %1 нет.</source>
        <translation>找不到帮助：文件 %1 不存在。</translation>
    </message>
    <message>
        <source>Не удалось открыть справку: на этом компьютере нет программы, которая показывает страницы HTML.
Справка лежит здесь:
%1</source>
        <translation>无法打开帮助：这台电脑上没有能显示 HTML 页面的程序。
帮助文件在这里：
%1</translation>
    </message>
    <message>
        <source>Moves:%1</source>
        <translation>步数:%1</translation>
    </message>
    <message>
        <source>Undo moves:%1</source>
        <translation>撤销:%1</translation>
    </message>
    <message>
        <source>Игра № %1</source>
        <translation>牌局 #%1</translation>
    </message>
    <message numerus="yes">
        <source>Игра № %1, %n масть</source>
        <comment>the deal&apos;s number and its suits</comment>
        <translation>
            <numerusform>牌局 #%1，%n 种花色</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n масть</source>
        <comment>a loaded game&apos;s suits</comment>
        <translation>
            <numerusform>%n 种花色</numerusform>
        </translation>
    </message>
    <message>
        <source>Возникает вопрос: Sure ?</source>
        <translation>问题来了：确定吗 ?</translation>
    </message>
    <message>
        <source>Эта победа не твоя: партию доигрывал или разбирал компьютер, и в таблицу чемпионов она не идёт</source>
        <translation>这次胜利不算你的：这局由电脑接着玩完或分析过，不会进入冠军榜</translation>
    </message>
    <message>
        <source>В столбец %1 это не положишь</source>
        <translation>这个放不到第 %1 列</translation>
    </message>
    <message>
        <source>Файл настроек</source>
        <translation>设置文件</translation>
    </message>
    <message>
        <source>Новый масштаб вступит в силу при следующем запуске игры.</source>
        <translation>新的缩放比例将在下次启动游戏时生效。</translation>
    </message>
    <message>
        <source>Масштаб %1 не помещается на этом экране: окно открыто в масштабе %2.</source>
        <translation>缩放比例 %1 在这个屏幕上放不下：窗口已按 %2 打开。</translation>
    </message>
    <message>
        <source>Масштаб %1 не поместится на этом экране: при следующем запуске окно откроется в самом крупном масштабе, какой поместится.</source>
        <translation>缩放比例 %1 在这个屏幕上放不下：下次启动时窗口将按放得下的最大比例打开。</translation>
    </message>
    <message>
        <source>Масштаб</source>
        <translation>缩放</translation>
    </message>
    <message>
        <source>%1 — не поместится на этом экране</source>
        <translation>%1 — 这个屏幕放不下</translation>
    </message>
    <message>
        <source>ru</source>
        <comment>the code of this translation&apos;s language: en, de, pl, zh_CN...</comment>
        <translation>zh_CN</translation>
    </message>
    <message>
        <source>Колода не открылась, карты пока свои. %1</source>
        <translation>套牌没能打开，暂时使用游戏自带的牌。%1</translation>
    </message>
    <message>
        <source>Колода не подошла, карты остаются прежними. %1</source>
        <translation>这套牌用不了，纸牌保持原样。%1</translation>
    </message>
    <message>
        <source>Колода</source>
        <translation>套牌</translation>
    </message>
    <message>
        <source>Рубашка колоды</source>
        <translation>套牌自带牌背</translation>
    </message>
</context>
<context>
    <name>TForm5</name>
    <message>
        <source>Место</source>
        <translation>名次</translation>
    </message>
    <message>
        <source>Имя</source>
        <translation>名字</translation>
    </message>
    <message>
        <source>Результат</source>
        <translation>得分</translation>
    </message>
    <message>
        <source>Обнулить</source>
        <translation>清零</translation>
    </message>
    <message>
        <source>Закрой</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Список чемпионов — одна масть</source>
        <translation>冠军榜 — 单花色</translation>
    </message>
    <message>
        <source>Список чемпионов — две масти</source>
        <translation>冠军榜 — 双花色</translation>
    </message>
    <message>
        <source>Список чемпионов</source>
        <translation>冠军榜</translation>
    </message>
    <message>
        <source>Файл таблицы чемпионов</source>
        <translation>冠军榜文件</translation>
    </message>
</context>
<context>
    <name>TGameLessons</name>
    <message>
        <source>Разбор партии смотрит на все карты, и на закрытые тоже. После него эта партия уже не будет считаться твоей: в таблицу чемпионов она не попадёт, а в статистике будет считаться невыигранной.

Разобрать партию?</source>
        <translation>分析牌局会看所有的牌，包括暗牌。分析之后这局就不再算你的：它不会进入冠军榜，统计中也会记为未赢。

要分析这局吗？</translation>
    </message>
    <message>
        <source>Стол перед ходом %1. Отмеченный ход проиграл партию: сыграй иначе</source>
        <translation>第 %1 步之前的牌桌。标出的这一步输掉了这局：换个走法吧</translation>
    </message>
    <message>
        <source>Стол перед ходом %1: отсюда партию ещё можно выиграть</source>
        <translation>第 %1 步之前的牌桌：从这里这局仍然能赢</translation>
    </message>
    <message>
        <source>Вернуться и сыграть иначе</source>
        <translation>回去换个走法</translation>
    </message>
    <message>
        <source>Показать выигрыш</source>
        <translation>演示赢法</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>TGameStatistics</name>
    <message>
        <source>Файл статистики</source>
        <translation>统计文件</translation>
    </message>
</context>
<context>
    <name>THint</name>
    <message>
        <source>Дай подумать...</source>
        <translation>让我想想...</translation>
    </message>
    <message numerus="yes">
        <source>Совет: положи %3 в пустой столбец %2</source>
        <comment>%n: the cards that move</comment>
        <translation>
            <numerusform>提示：把%3移到空的第 %2 列（%n 张）</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Совет: положи %3 на %4</source>
        <comment>%n: the cards that move</comment>
        <translation>
            <numerusform>提示：把%3放到%4上（%n 张）</numerusform>
        </translation>
    </message>
    <message>
        <source>Совет: убери собранные %2 из столбца %1</source>
        <translation>提示：把收齐的%2从第 %1 列收走</translation>
    </message>
    <message>
        <source>Совет: сдай новый ряд</source>
        <translation>提示：再发一行牌</translation>
    </message>
    <message>
        <source>Полезных ходов больше не осталось</source>
        <translation>没有有用的走法了</translation>
    </message>
    <message numerus="yes">
        <source>положи %3 в пустой столбец %2</source>
        <comment>%n: the cards that move</comment>
        <translation>
            <numerusform>把%3移到空的第 %2 列（%n 张）</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>положи %3 на %4</source>
        <comment>%n: the cards that move</comment>
        <translation>
            <numerusform>把%3放到%4上（%n 张）</numerusform>
        </translation>
    </message>
    <message>
        <source>убери собранные %2 из столбца %1</source>
        <translation>把收齐的%2从第 %1 列收走</translation>
    </message>
    <message>
        <source>сдай новый ряд</source>
        <translation>再发一行牌</translation>
    </message>
</context>
<context>
    <name>TKeptGameFile</name>
    <message>
        <source>Файл начатой партии</source>
        <translation>未完成牌局的文件</translation>
    </message>
    <message>
        <source>Игра уже открыта в %1 окнах: партия этого окна не будет сохранена до следующего запуска.</source>
        <translation>游戏已在 %1 个窗口中打开：这个窗口的牌局不会保留到下次启动。</translation>
    </message>
</context>
<context>
    <name>TRubDlg</name>
    <message>
        <source>Яркость:%1</source>
        <translation>亮度:%1</translation>
    </message>
    <message>
        <source>Настроечки</source>
        <translation>小小设置</translation>
    </message>
    <message>
        <source>Рубашка</source>
        <translation>牌背</translation>
    </message>
    <message>
        <source>Мои слова </source>
        <translation>我的话 </translation>
    </message>
    <message>
        <source>Вопрос при рестарте</source>
        <translation>重新开始前询问</translation>
    </message>
    <message>
        <source>Только выигрышные
раскладки</source>
        <translation>只发能赢的
牌局</translation>
    </message>
    <message>
        <source>Цвет стола</source>
        <translation>牌桌颜色</translation>
    </message>
    <message>
        <source>Выбор</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>Радуга</source>
        <translation>彩虹</translation>
    </message>
    <message>
        <source> Градиент </source>
        <translation> 渐变 </translation>
    </message>
    <message>
        <source>Верх</source>
        <translation>上</translation>
    </message>
    <message>
        <source>Низ</source>
        <translation>下</translation>
    </message>
    <message>
        <source>Библиотека картинок</source>
        <translation>图库</translation>
    </message>
    <message>
        <source>Подключить</source>
        <translation>加载</translation>
    </message>
    <message>
        <source>Масти</source>
        <translation>花色</translation>
    </message>
    <message>
        <source>Одна масть</source>
        <translation>单花色</translation>
    </message>
    <message>
        <source>Две масти</source>
        <translation>双花色</translation>
    </message>
    <message>
        <source>Четыре масти</source>
        <translation>四花色</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Уйди</source>
        <translation>走开</translation>
    </message>
    <message>
        <source>Не показывать это окно перед новой игрой</source>
        <translation>新牌局前不再显示此窗口</translation>
    </message>
    <message>
        <source>Pictures library (dtop*.dll)</source>
        <translation>图库 (dtop*.dll)</translation>
    </message>
    <message>
        <source>Библиотека должна находиться в папке программы</source>
        <translation>图库必须放在程序所在的文件夹中</translation>
    </message>
    <message>
        <source>Колода</source>
        <translation>套牌</translation>
    </message>
    <message>
        <source>Рубашка колоды</source>
        <translation>套牌自带牌背</translation>
    </message>
    <message>
        <source>%1 (не найдена)</source>
        <translation>%1（未找到）</translation>
    </message>
</context>
<context>
    <name>TSavedGames</name>
    <message>
        <source>Save current game</source>
        <translation>保存当前牌局</translation>
    </message>
    <message>
        <source>Open saved game</source>
        <translation>打开已保存的牌局</translation>
    </message>
    <message>
        <source>Tarlen solitare (*.SOL)</source>
        <translation>Tarlen 纸牌 (*.SOL)</translation>
    </message>
    <message>
        <source>Tarlen Solitare (*.SOL)</source>
        <translation>Tarlen 纸牌 (*.SOL)</translation>
    </message>
    <message>
        <source>В файл партии помещается не больше %1 ходов.</source>
        <translation>一个牌局文件最多只能容纳 %1 步。</translation>
    </message>
</context>
<context>
    <name>TStatDlg</name>
    <message>
        <source>Статистика</source>
        <translation>统计</translation>
    </message>
    <message>
        <source>Сыграно игр:</source>
        <translation>已玩局数：</translation>
    </message>
    <message>
        <source>Выиграно:</source>
        <translation>获胜局数：</translation>
    </message>
    <message>
        <source>Процент побед:</source>
        <translation>胜率：</translation>
    </message>
    <message>
        <source>Побед подряд сейчас:</source>
        <translation>当前连胜：</translation>
    </message>
    <message>
        <source>Больше всего побед подряд:</source>
        <translation>最多连胜：</translation>
    </message>
    <message>
        <source>Одна масть</source>
        <translation>单花色</translation>
    </message>
    <message>
        <source>Две масти</source>
        <translation>双花色</translation>
    </message>
    <message>
        <source>Четыре масти</source>
        <translation>四花色</translation>
    </message>
</context>
<context>
    <name>TWinCheck</name>
    <message>
        <source>Считаю ходы...</source>
        <translation>正在计算走法...</translation>
    </message>
    <message>
        <source>Эту партию ещё можно выиграть</source>
        <translation>这局仍然能赢</translation>
    </message>
    <message>
        <source>Эту партию уже не выиграть</source>
        <translation>这局已经赢不了了</translation>
    </message>
    <message>
        <source>Не знаю: поиск не успел</source>
        <translation>不知道：搜索时间不够</translation>
    </message>
</context>
<context>
    <name>TableAccessible</name>
    <message>
        <source>стол</source>
        <translation>牌桌</translation>
    </message>
</context>
</TS>
