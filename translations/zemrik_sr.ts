<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sr_RS" sourcelanguage="sr_RS@latin">
<context>
    <name>Cards</name>
    <message>
        <source>as</source>
        <translation>ас</translation>
    </message>
    <message>
        <source>dvojka</source>
        <translation>двојка</translation>
    </message>
    <message>
        <source>trojka</source>
        <translation>тројка</translation>
    </message>
    <message>
        <source>cetvorka</source>
        <translation>четворка</translation>
    </message>
    <message>
        <source>petica</source>
        <translation>петица</translation>
    </message>
    <message>
        <source>sestica</source>
        <translation>шестица</translation>
    </message>
    <message>
        <source>sedmica</source>
        <translation>седмица</translation>
    </message>
    <message>
        <source>osmica</source>
        <translation>осмица</translation>
    </message>
    <message>
        <source>devetka</source>
        <translation>деветка</translation>
    </message>
    <message>
        <source>desetka</source>
        <translation>десетка</translation>
    </message>
    <message>
        <source>zandar</source>
        <translation>жандар</translation>
    </message>
    <message>
        <source>dama</source>
        <translation>дама</translation>
    </message>
    <message>
        <source>kralj</source>
        <translation>краљ</translation>
    </message>
    <message>
        <source>karo</source>
        <translation>каро</translation>
    </message>
    <message>
        <source>pik</source>
        <translation>пик</translation>
    </message>
    <message>
        <source>herc</source>
        <translation>херц</translation>
    </message>
    <message>
        <source>tref</source>
        <translation>треф</translation>
    </message>
    <message>
        <source>karta okrenuta licem nadole</source>
        <translation>карта окренута лицем надоле</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A card&apos;s name as a screen reader speaks it: %1 the rank, %2 the suit.</extracomment>
        <translation>%1 %2</translation>
    </message>
</context>
<context>
    <name>EngineText</name>
    <message>
        <source>Zemrik</source>
        <translation>Земрик</translation>
    </message>
    <message>
        <source>Odnesene karte</source>
        <translation>Однесене карте</translation>
    </message>
    <message>
        <source>Karte 26:26</source>
        <translation>Карте 26:26</translation>
    </message>
    <message>
        <source>Za izlaz iz igre koristiti taster IZLAZ</source>
        <translation>За излаз из игре користити тастер ИЗЛАЗ</translation>
    </message>
    <message>
        <source>Kombinacija ALT + F4 nije predvidjena!</source>
        <translation>Комбинација ALT + F4 није предвиђена!</translation>
    </message>
    <message>
        <source>Samo probaj jos jednom!</source>
        <translation>Само пробај још једном!</translation>
    </message>
    <message>
        <source>Poslednja opomena !</source>
        <translation>Последња опомена !</translation>
    </message>
    <message>
        <source>Varanje omoguceno !</source>
        <translation>Варање омогућено !</translation>
    </message>
    <message>
        <source>Zemrik - deljenje: %1</source>
        <translation>Земрик - дељење: %1</translation>
    </message>
    <message>
        <source>Odnesene karte : %1</source>
        <translation>Однесене карте : %1</translation>
    </message>
    <message>
        <source>Talon nosi %1 !</source>
        <translation>Талон носи %1 !</translation>
    </message>
    <message>
        <source>Pobednik je %1 !</source>
        <translation>Победник је %1 !</translation>
    </message>
    <message>
        <source>Covek</source>
        <translation>Човек</translation>
    </message>
    <message>
        <source>Masina</source>
        <translation>Машина</translation>
    </message>
</context>
<context>
    <name>Levels</name>
    <message>
        <source>Pocetnik</source>
        <translation>Почетник</translation>
    </message>
    <message>
        <source>Normalan</source>
        <translation>Нормалан</translation>
    </message>
    <message>
        <source>EkspeRat</source>
        <translation>ЕкспеРат</translation>
    </message>
    <message>
        <source>Genije</source>
        <translation>Геније</translation>
    </message>
    <message>
        <source>Majstor</source>
        <translation>Мајстор</translation>
    </message>
</context>
<context>
    <name>QColorDialog</name>
    <message>
        <source>Select Color</source>
        <translation>Изаберите боју</translation>
    </message>
    <message>
        <source>&amp;Basic colors</source>
        <translation>&amp;Основне боје</translation>
    </message>
    <message>
        <source>&amp;Custom colors</source>
        <translation>&amp;Сопствене боје</translation>
    </message>
    <message>
        <source>&amp;Add to Custom Colors</source>
        <translation>&amp;Додај у сопствене боје</translation>
    </message>
    <message>
        <source>&amp;Pick Screen Color</source>
        <translation>&amp;Узми боју са екрана</translation>
    </message>
    <message>
        <source>Cursor at %1, %2
Press ESC to cancel</source>
        <translation>Показивач на %1, %2
ESC за прекид</translation>
    </message>
    <message>
        <source>Hu&amp;e:</source>
        <translation>&amp;Нијанса:</translation>
    </message>
    <message>
        <source>&amp;Sat:</source>
        <translation>&amp;Засићеност:</translation>
    </message>
    <message>
        <source>&amp;Val:</source>
        <translation>&amp;Вредност:</translation>
    </message>
    <message>
        <source>&amp;Red:</source>
        <translation>&amp;Црвена:</translation>
    </message>
    <message>
        <source>&amp;Green:</source>
        <translation>Зе&amp;лена:</translation>
    </message>
    <message>
        <source>Bl&amp;ue:</source>
        <translation>&amp;Плава:</translation>
    </message>
    <message>
        <source>A&amp;lpha channel:</source>
        <translation>&amp;Алфа канал:</translation>
    </message>
    <message>
        <source>&amp;HTML:</source>
        <translation>&amp;HTML:</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Поништи</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Врати</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Исеци</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Копирај</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Налепи</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Обриши</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Изабери све</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Одустани</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Затвори</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Не</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Копирај</translation>
    </message>
    <message>
        <source>Copy &amp;Link Location</source>
        <translation>Копирај &amp;адресу везе</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Изабери све</translation>
    </message>
</context>
<context>
    <name>zemrik::AboutBox</name>
    <message>
        <source>Zemrik razvojni tim</source>
        <translation>Земрик развојни тим</translation>
    </message>
    <message>
        <source>Zemrik, verzija 1.0</source>
        <translation>Земрик, верзија 1.0</translation>
    </message>
    <message>
        <source>Memory :</source>
        <translation>Меморија :</translation>
    </message>
    <message>
        <source>Memory Load:</source>
        <translation>Оптерећење:</translation>
    </message>
    <message>
        <source>Zemrik - kartaska igra u dvoje, vi protiv racunara</source>
        <translation>Земрик - карташка игра у двоје, ви против рачунара</translation>
    </message>
    <message>
        <source>Igra je besplatna, delite je slobodno.</source>
        <translation>Игра је бесплатна, делите је слободно.</translation>
    </message>
    <message>
        <source>Prijatnu zabavu!</source>
        <translation>Пријатну забаву!</translation>
    </message>
    <message>
        <source>O Zemriku</source>
        <translation>О Земрику</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>zemrik::Announcer</name>
    <message>
        <source>Najave</source>
        <translation>Најаве</translation>
    </message>
    <message>
        <source>Savet: %1 nosi: %2.</source>
        <translation>Савет: %1 носи: %2.</translation>
    </message>
    <message>
        <source>Savet: %1 ne moze nista da nosi.</source>
        <translation>Савет: %1 не може ништа да носи.</translation>
    </message>
    <message>
        <source>Igra jos nije pocela. Novu igru pocinje Nova Igra.</source>
        <translation>Игра још није почела. Нову игру почиње Нова игра.</translation>
    </message>
    <message>
        <source>Krug %1, pre prvog deljenja.</source>
        <translation>Круг %1, пре првог дељења.</translation>
    </message>
    <message>
        <source>Krug %1, deljenje %2.</source>
        <translation>Круг %1, дељење %2.</translation>
    </message>
    <message>
        <source> Igra je zavrsena.</source>
        <translation> Игра је завршена.</translation>
    </message>
    <message>
        <source> Ruke su prazne, P deli.</source>
        <translation> Руке су празне, П дели.</translation>
    </message>
    <message>
        <source> Na potezu: %1.</source>
        <translation> На потезу: %1.</translation>
    </message>
    <message>
        <source> Karte u ruci: %1 %2, %3 %4.</source>
        <translation> Карте у руци: %1 %2, %3 %4.</translation>
    </message>
    <message>
        <source> Ukupno: %1 %2, %3 %4.</source>
        <translation> Укупно: %1 %2, %3 %4.</translation>
    </message>
    <message>
        <source>Deljenje %1. Prvi igra %2.</source>
        <translation>Дељење %1. Први игра %2.</translation>
    </message>
    <message>
        <source>Kraj deljenja %1. Ruke su prazne, P deli dalje.</source>
        <translation>Крај дељења %1. Руке су празне, П дели даље.</translation>
    </message>
    <message>
        <source>Masina igra %1 i nosi: %2.</source>
        <translation>Машина игра %1 и носи: %2.</translation>
    </message>
    <message>
        <source>Izbor odbijen: %1 ne nosi izabrane karte.</source>
        <translation>Избор одбијен: %1 не носи изабране карте.</translation>
    </message>
    <message>
        <source>Spustili ste na sto: %1.</source>
        <translation>Спустили сте на сто: %1.</translation>
    </message>
    <message>
        <source>Masina spusta na sto: %1.</source>
        <translation>Машина спушта на сто: %1.</translation>
    </message>
    <message>
        <source>Odneli ste: %1.</source>
        <translation>Однели сте: %1.</translation>
    </message>
    <message>
        <source>Masina odnela: %1.</source>
        <translation>Машина однела: %1.</translation>
    </message>
    <message>
        <source> Bodovi: %1.</source>
        <translation> Бодови: %1.</translation>
    </message>
    <message>
        <source> Sto je ociscen.</source>
        <translation> Сто је очишћен.</translation>
    </message>
    <message>
        <source>Kraj kruga %1. Karte: %2 %3, %4 %5.</source>
        <translation>Крај круга %1. Карте: %2 %3, %4 %5.</translation>
    </message>
    <message>
        <source> Talon nosi %1.</source>
        <translation> Талон носи %1.</translation>
    </message>
    <message>
        <source> Bodovi u krugu: %1 %2, %3 %4.</source>
        <translation> Бодови у кругу: %1 %2, %3 %4.</translation>
    </message>
    <message>
        <source>Kraj igre. Pobednik je %1. Ukupno: %2 %3, %4 %5.</source>
        <translation>Крај игре. Победник је %1. Укупно: %2 %3, %4 %5.</translation>
    </message>
    <message>
        <source> Masina igra %1 i nosi: %2.</source>
        <translation> Машина игра %1 и носи: %2.</translation>
    </message>
    <message>
        <source> Ruku kaze R, sto T.</source>
        <translation> Руку каже Р, сто Т.</translation>
    </message>
</context>
<context>
    <name>zemrik::AppTitle</name>
    <message>
        <source>RV Zemrik</source>
        <translation>РВ Земрик</translation>
    </message>
</context>
<context>
    <name>zemrik::AskYesNo</name>
    <message>
        <source>DA</source>
        <translation>ДА</translation>
    </message>
    <message>
        <source>NE</source>
        <translation>НЕ</translation>
    </message>
</context>
<context>
    <name>zemrik::BackDialog</name>
    <message>
        <source>Izaberite pozadinu</source>
        <translation>Изаберите позадину</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Odustani</source>
        <translation>Одустани</translation>
    </message>
    <message>
        <source>Boja pozadine</source>
        <translation>Боја позадине</translation>
    </message>
    <message>
        <source>Boja pozadine Zuta? Aman Bre!!!</source>
        <translation>Боја позадине Жута? Аман Бре!!!</translation>
    </message>
</context>
<context>
    <name>zemrik::CardRenderer</name>
    <message>
        <source>Igra sa kartama za jednog igraca</source>
        <translation>Игра са картама за једног играча</translation>
    </message>
</context>
<context>
    <name>zemrik::ColourChooser</name>
    <message>
        <source>Boja pozadine</source>
        <translation>Боја позадине</translation>
    </message>
</context>
<context>
    <name>zemrik::DataFiles</name>
    <message>
        <source>nema dozvole</source>
        <translation>нема дозволе</translation>
    </message>
    <message>
        <source>disk je pun</source>
        <translation>диск је пун</translation>
    </message>
    <message>
        <source>disk je samo za citanje</source>
        <translation>диск је само за читање</translation>
    </message>
    <message>
        <source>na tom mestu je fascikla</source>
        <translation>на том месту је фасцикла</translation>
    </message>
    <message>
        <source>fascikla ne postoji</source>
        <translation>фасцикла не постоји</translation>
    </message>
    <message>
        <source>greska sistema</source>
        <translation>грешка система</translation>
    </message>
    <message>
        <source>%1 je simbolicka veza, a ne obicna datoteka.</source>
        <translation>%1 је симболичка веза, а не обична датотека.</translation>
    </message>
    <message>
        <source>%1 nije obicna datoteka.</source>
        <translation>%1 није обична датотека.</translation>
    </message>
    <message>
        <source>Datoteka %1 ne moze da se procita: %2</source>
        <translation>Датотека %1 не може да се прочита: %2</translation>
    </message>
    <message>
        <source>Datoteka %1 je prevelika.</source>
        <translation>Датотека %1 је превелика.</translation>
    </message>
    <message>
        <source>Datoteka %1 ne moze da se sacuva: %2</source>
        <translation>Датотека %1 не може да се сачува: %2</translation>
    </message>
    <message>
        <source>Datoteka %1 ne moze da se obrise: %2</source>
        <translation>Датотека %1 не може да се обрише: %2</translation>
    </message>
</context>
<context>
    <name>zemrik::DeckCatalogue</name>
    <message>
        <source>pariski ornament</source>
        <translation>париски орнамент</translation>
    </message>
    <message>
        <source>kockice</source>
        <translation>коцкице</translation>
    </message>
    <message>
        <source>cipka</source>
        <translation>чипка</translation>
    </message>
    <message>
        <source>klasicna sara</source>
        <translation>класична шара</translation>
    </message>
    <message>
        <source>crvena</source>
        <translation>црвена</translation>
    </message>
    <message>
        <source>zelena</source>
        <translation>зелена</translation>
    </message>
    <message>
        <source>crna</source>
        <translation>црна</translation>
    </message>
    <message>
        <source>bordo</source>
        <translation>бордо</translation>
    </message>
    <message>
        <source>plava</source>
        <translation>плава</translation>
    </message>
    <message>
        <source>braon</source>
        <translation>браон</translation>
    </message>
    <message>
        <source>ljubicasta</source>
        <translation>љубичаста</translation>
    </message>
    <message>
        <source>tirkizna</source>
        <translation>тиркизна</translation>
    </message>
    <message>
        <source>teget</source>
        <translation>тегет</translation>
    </message>
    <message>
        <source>%1, %2 boja</source>
        <translation>%1, %2 боја</translation>
    </message>
</context>
<context>
    <name>zemrik::ExitDialog</name>
    <message>
        <source>IZLAZ IZ IGRE ?</source>
        <translation>ИЗЛАЗ ИЗ ИГРЕ ?</translation>
    </message>
    <message>
        <source>DA</source>
        <translation>ДА</translation>
    </message>
    <message>
        <source>NE</source>
        <translation>НЕ</translation>
    </message>
</context>
<context>
    <name>zemrik::GameKeeper</name>
    <message>
        <source>zapisala ju je novija verzija igre (verzija %1, ova igra zna za %2)</source>
        <translation>записала ју је новија верзија игре (верзија %1, ова игра зна за %2)</translation>
    </message>
    <message>
        <source>datoteka je ostecena (%1)</source>
        <translation>датотека је оштећена (%1)</translation>
    </message>
    <message>
        <source>Datoteka statistike %1 ne moze da se koristi: %2.</source>
        <translation>Датотека статистике %1 не може да се користи: %2.</translation>
    </message>
    <message>
        <source>
Statistika se u ovom pokretanju ne vodi.</source>
        <translation>
Статистика се у овом покретању не води.</translation>
    </message>
    <message>
        <source>
Sacuvana je kao %1; statistika se vodi iznova.</source>
        <translation>
Сачувана је као %1; статистика се води изнова.</translation>
    </message>
    <message>
        <source>Statistika se u ovom pokretanju ne vodi, pa ne moze ni da se ponisti.</source>
        <translation>Статистика се у овом покретању не води, па не може ни да се поништи.</translation>
    </message>
    <message>
        <source>
Partija u toku se ne cuva.</source>
        <translation>
Партија у току се не чува.</translation>
    </message>
    <message>
        <source>Sacuvana partija ne moze da se nastavi: %1</source>
        <translation>Сачувана партија не може да се настави: %1</translation>
    </message>
    <message>
        <source>
Datoteka je sklonjena kao %1.</source>
        <translation>
Датотека је склоњена као %1.</translation>
    </message>
    <message>
        <source>Prethodna partija nije zavrsena.
Da li zelite da je nastavite?</source>
        <translation>Претходна партија није завршена.
Да ли желите да је наставите?</translation>
    </message>
</context>
<context>
    <name>zemrik::HelpWindow</name>
    <message>
        <source>RV Zemrik - Pomoc</source>
        <translation>РВ Земрик - Помоћ</translation>
    </message>
    <message>
        <source>Pomoc</source>
        <translation>Помоћ</translation>
    </message>
    <message>
        <source>zemrik.hlp</source>
        <extracomment>The name of the help file in this language, beside zemrik.hlp.</extracomment>
        <translation>zemrik_sr.hlp</translation>
    </message>
    <message>
        <source>Datoteka pomoci %1 nije pronadjena.</source>
        <translation>Датотека помоћи %1 није пронађена.</translation>
    </message>
    <message>
        <source>Datoteka pomoci %1 ne moze da se procita: %2.</source>
        <translation>Датотека помоћи %1 не може да се прочита: %2.</translation>
    </message>
</context>
<context>
    <name>zemrik::KeyboardAccess</name>
    <message>
        <source>Promeni spil</source>
        <translation>Промени шпил</translation>
    </message>
    <message>
        <source>Spil 1</source>
        <translation>Шпил 1</translation>
    </message>
    <message>
        <source>Spil 2</source>
        <translation>Шпил 2</translation>
    </message>
    <message>
        <source>Brzina igre</source>
        <translation>Брзина игре</translation>
    </message>
    <message>
        <source>Ime igraca</source>
        <translation>Име играча</translation>
    </message>
    <message>
        <source>(bez imena)</source>
        <translation>(без имена)</translation>
    </message>
    <message>
        <source>%1, krug %2: %3</source>
        <translation>%1, круг %2: %3</translation>
    </message>
    <message>
        <source>%1, ukupno: %2</source>
        <translation>%1, укупно: %2</translation>
    </message>
    <message>
        <source>ciscenja stola: %1</source>
        <translation>чишћења стола: %1</translation>
    </message>
    <message>
        <source>Izabran %1.</source>
        <translation>Изабран %1.</translation>
    </message>
    <message>
        <source>Poledjina %1: %2</source>
        <translation>Полеђина %1: %2</translation>
    </message>
    <message>
        <source>, u upotrebi</source>
        <translation>, у употреби</translation>
    </message>
    <message>
        <source>Poledjina na stolu: %1.</source>
        <translation>Полеђина на столу: %1.</translation>
    </message>
    <message>
        <source>%1 od %2</source>
        <translation>%1 од %2</translation>
    </message>
    <message>
        <source>%1, ciscenja stola: %2</source>
        <translation>%1, чишћења стола: %2</translation>
    </message>
    <message>
        <source>Numericka tastatura sada igra.</source>
        <translation>Нумеричка тастатура сада игра.</translation>
    </message>
    <message>
        <source>Numericka tastatura je sada citaca ekrana.</source>
        <translation>Нумеричка тастатура је сада читача екрана.</translation>
    </message>
    <message>
        <source>Dalje nema nista, fokus ostaje na: %1.</source>
        <translation>Даље нема ништа, фокус остаје на: %1.</translation>
    </message>
    <message>
        <source>Izaberite DA ili NE.</source>
        <translation>Изаберите ДА или НЕ.</translation>
    </message>
    <message>
        <source>Upisite ime i pritisnite Enter.</source>
        <translation>Упишите име и притисните Enter.</translation>
    </message>
    <message>
        <source>Ovaj prozor nema meni.</source>
        <translation>Овај прозор нема мени.</translation>
    </message>
    <message>
        <source>Drugi prozor igre nije otvoren.</source>
        <translation>Други прозор игре није отворен.</translation>
    </message>
</context>
<context>
    <name>zemrik::Language</name>
    <message>
        <source>Izbor jezika ne moze da se sacuva u datoteci %1; vazi samo do izlaza iz igre.</source>
        <translation>Избор језика не може да се сачува у датотеци %1; важи само до излаза из игре.</translation>
    </message>
    <message>
        <source>Jezik</source>
        <translation>Језик</translation>
    </message>
    <message>
        <source>Igra moze da govori i vasim jezikom. Kliknite desnim dugmetom misa na traku sa dugmadima (ili pritisnite taster menija) i izaberite %1, pa %2.</source>
        <translation>Игра може да пише и ћирилицом. Кликните десним дугметом миша на траку са дугмадима (или притисните тастер менија) и изаберите %1, па %2.</translation>
    </message>
</context>
<context>
    <name>zemrik::LastTrickWindow</name>
    <message>
        <source>Poslednja ruka</source>
        <translation>Последња рука</translation>
    </message>
</context>
<context>
    <name>zemrik::NameDialog</name>
    <message>
        <source>Upis imena</source>
        <translation>Упис имена</translation>
    </message>
</context>
<context>
    <name>zemrik::NewGameDialog</name>
    <message>
        <source>Nova igra ?</source>
        <translation>Нова игра ?</translation>
    </message>
    <message>
        <source>Ko igra prvi ?</source>
        <translation>Ко игра први ?</translation>
    </message>
    <message>
        <source>Covek</source>
        <translation>Човек</translation>
    </message>
    <message>
        <source>Masina</source>
        <translation>Машина</translation>
    </message>
    <message>
        <source>Spil 1</source>
        <translation>Шпил 1</translation>
    </message>
    <message>
        <source>Spil 2</source>
        <translation>Шпил 2</translation>
    </message>
    <message>
        <source> Prvi igra </source>
        <translation> Први игра </translation>
    </message>
    <message>
        <source> Nivo tezine </source>
        <translation> Ниво тежине </translation>
    </message>
    <message>
        <source>Spil </source>
        <translation>Шпил </translation>
    </message>
    <message>
        <source> Brzina igre (sec) </source>
        <translation> Брзина игре (сек) </translation>
    </message>
    <message>
        <source>Zemrik te pita</source>
        <translation>Земрик те пита</translation>
    </message>
    <message>
        <source>Promena spila</source>
        <translation>Промена шпила</translation>
    </message>
    <message>
        <source>Promeni spil</source>
        <translation>Промени шпил</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Odustani</source>
        <translation>Одустани</translation>
    </message>
</context>
<context>
    <name>zemrik::ScoreWindow</name>
    <message>
        <source>Rezultat</source>
        <translation>Резултат</translation>
    </message>
    <message>
        <source>Klikni za unos imena!</source>
        <translation>Кликни за унос имена!</translation>
    </message>
</context>
<context>
    <name>zemrik::SettingsFile</name>
    <message>
        <source>prvi podatak nije ceo broj</source>
        <translation>први податак није цео број</translation>
    </message>
    <message>
        <source>broj je izvan opsega 32-bitnog celog broja</source>
        <translation>број је изван опсега 32-битног целог броја</translation>
    </message>
    <message>
        <source>Datoteka podesavanja %1 ne moze da se procita: %2.
Koristi se podrazumevana boja pozadine.</source>
        <translation>Датотека подешавања %1 не може да се прочита: %2.
Користи се подразумевана боја позадине.</translation>
    </message>
    <message>
        <source>Datoteka podesavanja %1 nije ispravna: %2.
Koristi se podrazumevana boja pozadine.</source>
        <translation>Датотека подешавања %1 није исправна: %2.
Користи се подразумевана боја позадине.</translation>
    </message>
    <message>
        <source>Datoteka podesavanja %1 ne moze da se upise: %2.</source>
        <translation>Датотека подешавања %1 не може да се упише: %2.</translation>
    </message>
    <message>
        <source>nema dozvole</source>
        <translation>нема дозволе</translation>
    </message>
    <message>
        <source>disk je zasticen od upisa</source>
        <translation>диск је заштићен од уписа</translation>
    </message>
    <message>
        <source>na njenom mestu je folder</source>
        <translation>на њеном месту је фолдер</translation>
    </message>
    <message>
        <source>disk je pun</source>
        <translation>диск је пун</translation>
    </message>
    <message>
        <source>folder ne postoji</source>
        <translation>фолдер не постоји</translation>
    </message>
    <message>
        <source>ime je predugacko</source>
        <translation>име је предугачко</translation>
    </message>
    <message>
        <source>greska sistema</source>
        <translation>грешка система</translation>
    </message>
    <message>
        <source>nije obicna datoteka</source>
        <translation>није обична датотека</translation>
    </message>
    <message>
        <source>datoteka je prevelika</source>
        <translation>датотека је превелика</translation>
    </message>
</context>
<context>
    <name>zemrik::StatisticsWindow</name>
    <message>
        <source>Odigrano</source>
        <translation>Одиграно</translation>
    </message>
    <message>
        <source>Dobijeno</source>
        <translation>Добијено</translation>
    </message>
    <message>
        <source>Izgubljeno</source>
        <translation>Изгубљено</translation>
    </message>
    <message>
        <source>Napusteno</source>
        <translation>Напуштено</translation>
    </message>
    <message>
        <source>Dobijeno %</source>
        <translation>Добијено %</translation>
    </message>
    <message>
        <source>Najbolja razlika</source>
        <translation>Најбоља разлика</translation>
    </message>
    <message>
        <source>Prosecna razlika</source>
        <translation>Просечна разлика</translation>
    </message>
    <message>
        <source>Najduzi niz</source>
        <translation>Најдужи низ</translation>
    </message>
    <message>
        <source>Trenutni niz</source>
        <translation>Тренутни низ</translation>
    </message>
    <message>
        <source>Ciscenja po partiji</source>
        <translation>Чишћења по партији</translation>
    </message>
    <message>
        <source>Statistika</source>
        <translation>Статистика</translation>
    </message>
    <message>
        <source>Statistika po nivoima</source>
        <translation>Статистика по нивоима</translation>
    </message>
    <message>
        <source>Ponisti...</source>
        <translation>Поништи...</translation>
    </message>
    <message>
        <source>Zatvori</source>
        <translation>Затвори</translation>
    </message>
    <message>
        <source>Da li zaista zelite da obrisete statistiku svih nivoa?</source>
        <translation>Да ли заиста желите да обришете статистику свих нивоа?</translation>
    </message>
</context>
<context>
    <name>zemrik::SystemInfo</name>
    <message>
        <source>Unknown platform %1</source>
        <translation>Непозната платформа %1</translation>
    </message>
    <message>
        <source>%1, version %2.%3</source>
        <extracomment>The operating system&apos;s name, its major and its minor version (at least two digits).</extracomment>
        <translation>%1, верзија %2.%3</translation>
    </message>
    <message>
        <source>Unknown processor %1</source>
        <translation>Непознат процесор %1</translation>
    </message>
    <message>
        <source>%1 KB Free</source>
        <translation>%1 КБ слободно</translation>
    </message>
    <message>
        <source>%1% Load</source>
        <translation>%1% заузето</translation>
    </message>
</context>
<context>
    <name>zemrik::TableKeys</name>
    <message>
        <source>Ova karta ne moze nista da nosi.</source>
        <translation>Ова карта не може ништа да носи.</translation>
    </message>
    <message>
        <source>savet</source>
        <translation>савет</translation>
    </message>
    <message>
        <source>spil</source>
        <translation>шпил</translation>
    </message>
    <message>
        <source>Dalje nema nista, fokus ostaje na: %1.</source>
        <translation>Даље нема ништа, фокус остаје на: %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n karata</source>
        <translation>
            <numerusform>%n карта</numerusform>
            <numerusform>%n карте</numerusform>
            <numerusform>%n карата</numerusform>
        </translation>
    </message>
    <message>
        <source>Nema karata ni dugmadi za fokus.</source>
        <translation>Нема карата ни дугмади за фокус.</translation>
    </message>
    <message>
        <source>Savet je za kartu iz vase ruke: fokus nije na njoj.</source>
        <translation>Савет је за карту из ваше руке: фокус није на њој.</translation>
    </message>
    <message>
        <source>Deljenje jos nije moguce: ruke nisu prazne.</source>
        <translation>Дељење још није могуће: руке нису празне.</translation>
    </message>
    <message>
        <source>Masina nema karata u ruci.</source>
        <translation>Машина нема карата у руци.</translation>
    </message>
    <message>
        <source>Karte masine: %1.</source>
        <translation>Карте машине: %1.</translation>
    </message>
    <message>
        <source>Dugmeta Otvori karte nema na stolu.</source>
        <translation>Дугмета Отвори карте нема на столу.</translation>
    </message>
    <message>
        <source>Nema izabranih karata.</source>
        <translation>Нема изабраних карата.</translation>
    </message>
    <message>
        <source>Izbor ponisten.</source>
        <translation>Избор поништен.</translation>
    </message>
    <message>
        <source>Igra jos nije pocela. Novu igru pocinje Nova Igra.</source>
        <translation>Игра још није почела. Нову игру почиње Нова игра.</translation>
    </message>
    <message>
        <source>Igra je zavrsena. Novu igru pocinje Nova Igra.</source>
        <translation>Игра је завршена. Нову игру почиње Нова игра.</translation>
    </message>
    <message>
        <source>Ruke su prazne, P deli.</source>
        <translation>Руке су празне, П дели.</translation>
    </message>
    <message>
        <source>Na potezu je %1.</source>
        <translation>На потезу је %1.</translation>
    </message>
    <message>
        <source>Ruka je prazna.</source>
        <translation>Рука је празна.</translation>
    </message>
    <message>
        <source>Ruka, %1: %2.</source>
        <translation>Рука, %1: %2.</translation>
    </message>
    <message>
        <source>Sto je prazan.</source>
        <translation>Сто је празан.</translation>
    </message>
    <message>
        <source>masina je nosi</source>
        <translation>машина је носи</translation>
    </message>
    <message>
        <source>izabrana</source>
        <translation>изабрана</translation>
    </message>
    <message>
        <source>Sto, %1.</source>
        <translation>Сто, %1.</translation>
    </message>
    <message>
        <source>Na stolu nema karte %1.</source>
        <translation>На столу нема карте %1.</translation>
    </message>
    <message>
        <source>nije izabrana</source>
        <translation>није изабрана</translation>
    </message>
</context>
<context>
    <name>zemrik::TableWindow</name>
    <message>
        <source>Podeli</source>
        <translation>Дели</translation>
    </message>
    <message>
        <source>Otvori karte</source>
        <translation>Отвори карте</translation>
    </message>
</context>
<context>
    <name>zemrik::TextLinks</name>
    <message>
        <source>Odeljak: %1.</source>
        <translation>Одељак: %1.</translation>
    </message>
</context>
<context>
    <name>zemrik::ToolbarWindow</name>
    <message>
        <source>Nova Igra</source>
        <translation>Нова игра</translation>
    </message>
    <message>
        <source>Kliknuti ovde za pocetak nove igre</source>
        <translation>Кликнути овде за почетак нове игре</translation>
    </message>
    <message>
        <source>Pozadina....</source>
        <translation>Позадина....</translation>
    </message>
    <message>
        <source>Promena pozadine</source>
        <translation>Промена позадине</translation>
    </message>
    <message>
        <source>Pomoc</source>
        <translation>Помоћ</translation>
    </message>
    <message>
        <source>O programu...</source>
        <translation>О програму...</translation>
    </message>
    <message>
        <source>O programu i autorima</source>
        <translation>О програму и ауторима</translation>
    </message>
    <message>
        <source>Izlaz</source>
        <translation>Излаз</translation>
    </message>
    <message>
        <source>Izlaz iz igre</source>
        <translation>Излаз из игре</translation>
    </message>
    <message>
        <source>Odnesene karte</source>
        <translation>Однесене карте</translation>
    </message>
    <message>
        <source>Rezultat</source>
        <translation>Резултат</translation>
    </message>
    <message>
        <source>Poslednja ruka</source>
        <translation>Последња рука</translation>
    </message>
    <message>
        <source>Geniji ne gledaju odnesene karte!!!!</source>
        <translation>Генији не гледају однесене карте!!!!</translation>
    </message>
</context>
</TS>
