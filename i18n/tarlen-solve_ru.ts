<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>SolveTool</name>
    <message>
        <source>Incorrect format or error read file</source>
        <translation>неверный формат или ошибка чтения файла</translation>
    </message>
    <message>
        <source>give one game, deal or range only</source>
        <translation>укажите что-то одно: партию, расклад или диапазон</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>после %1 нужно значение</translation>
    </message>
    <message>
        <source>bad deal number: %1</source>
        <translation>неверный номер расклада: %1</translation>
    </message>
    <message>
        <source>bad range: %1 (FIRST-LAST, 1 to 999999999)</source>
        <translation>неверный диапазон: %1 (ПЕРВЫЙ-ПОСЛЕДНИЙ, от 1 до 999999999)</translation>
    </message>
    <message>
        <source>bad number of seconds: %1</source>
        <translation>неверное число секунд: %1</translation>
    </message>
    <message>
        <source>bad number of nodes: %1</source>
        <translation>неверное число позиций: %1</translation>
    </message>
    <message>
        <source>bad number of jobs: %1</source>
        <translation>неверное число потоков: %1</translation>
    </message>
    <message>
        <source>bad number of suits: %1 (1, 2 or 4)</source>
        <translation>неверное число мастей: %1 (1, 2 или 4)</translation>
    </message>
    <message>
        <source>unknown option: %1</source>
        <translation>неизвестный параметр: %1</translation>
    </message>
    <message>
        <source>nothing to do</source>
        <translation>нечего делать: укажите партию, расклад или диапазон</translation>
    </message>
    <message>
        <source>--out goes with one game or deal</source>
        <translation>--out даётся только с одной партией или раскладом</translation>
    </message>
    <message>
        <source>--hint goes with one game or deal</source>
        <translation>--hint даётся только с одной партией или раскладом</translation>
    </message>
    <message>
        <source>--hint takes no --seconds or --nodes</source>
        <translation>--hint не принимает --seconds и --nodes</translation>
    </message>
    <message>
        <source>--out-dir goes with --play</source>
        <translation>--out-dir даётся только с --play</translation>
    </message>
    <message>
        <source>--jobs goes with --judge or --play</source>
        <translation>--jobs даётся только с --judge или --play</translation>
    </message>
    <message>
        <source>--suits goes with a deal or a range; a saved game knows its own</source>
        <translation>--suits даётся с раскладом или диапазоном; сохранённая партия знает свои масти сама</translation>
    </message>
    <message>
        <source>--nodes goes with a game, a deal or --judge</source>
        <translation>--nodes даётся с партией, раскладом или --judge</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>не удалось записать %1: %2</translation>
    </message>
    <message>
        <source>the game refused the solver&apos;s line; counted as unknown</source>
        <translation>игра не приняла ходы решателя; итог считается неизвестным</translation>
    </message>
    <message>
        <source>no winning line, %1 not written</source>
        <translation>выигрыша не найдено, %1 не записан</translation>
    </message>
    <message>
        <source>the game is won; no hint</source>
        <translation>партия уже выиграна; подсказки нет</translation>
    </message>
    <message>
        <source>no move to make, %1 not written</source>
        <translation>ходов нет, %1 не записан</translation>
    </message>
    <message>
        <source>the game refused the hint&apos;s move, %1 not written</source>
        <translation>игра не приняла ход подсказки, %1 не записан</translation>
    </message>
    <message>
        <source>the game refused the solver&apos;s line</source>
        <translation>игра не приняла ходы решателя</translation>
    </message>
    <message>
        <source>--analyse goes with one saved game, without --hint</source>
        <translation>--analyse работает с одной сохранённой партией, без --hint</translation>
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
        <translation>вызов: tarlen-solve ПАРТИЯ.SOL [--out ВЫИГРЫШ.SOL] [--seconds S] [--nodes K]
       tarlen-solve --deal N [--out ВЫИГРЫШ.SOL] [--seconds S] [--nodes K]
       tarlen-solve ПАРТИЯ.SOL --hint [--out ДАЛЕЕ.SOL]
       tarlen-solve --deal N --hint [--out ДАЛЕЕ.SOL]
       tarlen-solve ПАРТИЯ.SOL --analyse [--out ЛИНИЯ.SOL] [--seconds S] [--nodes K]
       tarlen-solve --judge ПЕРВЫЙ-ПОСЛЕДНИЙ [--seconds S] [--nodes K] [--jobs J]
       tarlen-solve --play ПЕРВЫЙ-ПОСЛЕДНИЙ [--out-dir D] [--jobs J] [--strength]
       tarlen-solve --help | --version
Расклад, --judge и --play принимают --suits 1, 2 или 4 (по умолчанию 4);
сохранённая партия знает свои масти сама. Номера раскладов идут от 1 до
999999999. Поиск останавливается через S секунд (по умолчанию 10); --nodes
без --seconds ограничивает его только числом позиций, так что ответ одинаков
на любой машине, а вместе с --seconds — тем, что наступит раньше. --hint
печатает подсказку, которую дала бы игра, а с --out сохраняет партию с этим
ходом. --jobs делит диапазон между J потоками (по умолчанию по потоку на ядро);
напечатанное и записанное не зависит от их числа.
--strength даёт --play и --hint смотреть дальше, за время в несколько раз
больше.
--analyse ищет в истории партии ход, который её проиграл, в пределах K позиций
(по умолчанию столько же, сколько в окне игры); --out сохраняет партию до
последнего стола, с которого ещё можно было выиграть, и выигрыш оттуда.
</translation>
    </message>
    <message>
        <source>--strength goes with --play or --hint</source>
        <translation>--strength даётся только с --play или --hint</translation>
    </message>
</context>
</TS>
