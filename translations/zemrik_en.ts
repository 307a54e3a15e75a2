<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="sr_RS@latin">
<context>
    <name>Cards</name>
    <message>
        <source>as</source>
        <translation>ace</translation>
    </message>
    <message>
        <source>dvojka</source>
        <translation>two</translation>
    </message>
    <message>
        <source>trojka</source>
        <translation>three</translation>
    </message>
    <message>
        <source>cetvorka</source>
        <translation>four</translation>
    </message>
    <message>
        <source>petica</source>
        <translation>five</translation>
    </message>
    <message>
        <source>sestica</source>
        <translation>six</translation>
    </message>
    <message>
        <source>sedmica</source>
        <translation>seven</translation>
    </message>
    <message>
        <source>osmica</source>
        <translation>eight</translation>
    </message>
    <message>
        <source>devetka</source>
        <translation>nine</translation>
    </message>
    <message>
        <source>desetka</source>
        <translation>ten</translation>
    </message>
    <message>
        <source>zandar</source>
        <translation>jack</translation>
    </message>
    <message>
        <source>dama</source>
        <translation>queen</translation>
    </message>
    <message>
        <source>kralj</source>
        <translation>king</translation>
    </message>
    <message>
        <source>karo</source>
        <translation>diamonds</translation>
    </message>
    <message>
        <source>pik</source>
        <translation>spades</translation>
    </message>
    <message>
        <source>herc</source>
        <translation>hearts</translation>
    </message>
    <message>
        <source>tref</source>
        <translation>clubs</translation>
    </message>
    <message>
        <source>karta okrenuta licem nadole</source>
        <translation>card lying face down</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A card&apos;s name as a screen reader speaks it: %1 the rank, %2 the suit.</extracomment>
        <translation>%1 of %2</translation>
    </message>
</context>
<context>
    <name>EngineText</name>
    <message>
        <source>Zemrik</source>
        <translation>Zemrik</translation>
    </message>
    <message>
        <source>Odnesene karte</source>
        <translation>Captured cards</translation>
    </message>
    <message>
        <source>Karte 26:26</source>
        <translation>Cards 26:26</translation>
    </message>
    <message>
        <source>Za izlaz iz igre koristiti taster IZLAZ</source>
        <translation>To leave the game, use the EXIT button</translation>
    </message>
    <message>
        <source>Kombinacija ALT + F4 nije predvidjena!</source>
        <translation>ALT + F4 is not meant for this!</translation>
    </message>
    <message>
        <source>Samo probaj jos jednom!</source>
        <translation>Just try that once more!</translation>
    </message>
    <message>
        <source>Poslednja opomena !</source>
        <translation>Last warning !</translation>
    </message>
    <message>
        <source>Varanje omoguceno !</source>
        <translation>Cheating enabled !</translation>
    </message>
    <message>
        <source>Zemrik - deljenje: %1</source>
        <translation>Zemrik - deal: %1</translation>
    </message>
    <message>
        <source>Odnesene karte : %1</source>
        <translation>Captured cards: %1</translation>
    </message>
    <message>
        <source>Talon nosi %1 !</source>
        <translation>The table goes to %1 !</translation>
    </message>
    <message>
        <source>Pobednik je %1 !</source>
        <translation>The winner is %1 !</translation>
    </message>
    <message>
        <source>Covek</source>
        <translation>Human</translation>
    </message>
    <message>
        <source>Masina</source>
        <translation>Machine</translation>
    </message>
</context>
<context>
    <name>Levels</name>
    <message>
        <source>Pocetnik</source>
        <translation>Beginner</translation>
    </message>
    <message>
        <source>Normalan</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>EkspeRat</source>
        <translation>ExpeRat</translation>
    </message>
    <message>
        <source>Genije</source>
        <translation>Genius</translation>
    </message>
    <message>
        <source>Majstor</source>
        <translation>Master</translation>
    </message>
</context>
<context>
    <name>QColorDialog</name>
    <message>
        <source>Select Color</source>
        <translation>Select Color</translation>
    </message>
    <message>
        <source>&amp;Basic colors</source>
        <translation>&amp;Basic colors</translation>
    </message>
    <message>
        <source>&amp;Custom colors</source>
        <translation>&amp;Custom colors</translation>
    </message>
    <message>
        <source>&amp;Add to Custom Colors</source>
        <translation>&amp;Add to Custom Colors</translation>
    </message>
    <message>
        <source>&amp;Pick Screen Color</source>
        <translation>&amp;Pick Screen Color</translation>
    </message>
    <message>
        <source>Cursor at %1, %2
Press ESC to cancel</source>
        <translation>Cursor at %1, %2
Press ESC to cancel</translation>
    </message>
    <message>
        <source>Hu&amp;e:</source>
        <translation>Hu&amp;e:</translation>
    </message>
    <message>
        <source>&amp;Sat:</source>
        <translation>&amp;Sat:</translation>
    </message>
    <message>
        <source>&amp;Val:</source>
        <translation>&amp;Val:</translation>
    </message>
    <message>
        <source>&amp;Red:</source>
        <translation>&amp;Red:</translation>
    </message>
    <message>
        <source>&amp;Green:</source>
        <translation>&amp;Green:</translation>
    </message>
    <message>
        <source>Bl&amp;ue:</source>
        <translation>Bl&amp;ue:</translation>
    </message>
    <message>
        <source>A&amp;lpha channel:</source>
        <translation>A&amp;lpha channel:</translation>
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
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Cu&amp;t</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Paste</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Select All</translation>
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
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>Copy &amp;Link Location</source>
        <translation>Copy &amp;Link Location</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Select All</translation>
    </message>
</context>
<context>
    <name>zemrik::AboutBox</name>
    <message>
        <source>Zemrik razvojni tim</source>
        <translation>Zemrik development team</translation>
    </message>
    <message>
        <source>Zemrik, verzija 1.0</source>
        <translation>Zemrik, version 1.0</translation>
    </message>
    <message>
        <source>Memory :</source>
        <translation>Memory :</translation>
    </message>
    <message>
        <source>Memory Load:</source>
        <translation>Memory Load:</translation>
    </message>
    <message>
        <source>Zemrik - kartaska igra u dvoje, vi protiv racunara</source>
        <translation>Zemrik - a card game for two, you against the computer</translation>
    </message>
    <message>
        <source>Igra je besplatna, delite je slobodno.</source>
        <translation>The game is free, share it freely.</translation>
    </message>
    <message>
        <source>Prijatnu zabavu!</source>
        <translation>Have fun!</translation>
    </message>
    <message>
        <source>O Zemriku</source>
        <translation>About Zemrik</translation>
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
        <translation>Announcements</translation>
    </message>
    <message>
        <source>Savet: %1 nosi: %2.</source>
        <translation>Hint: %1 captures: %2.</translation>
    </message>
    <message>
        <source>Savet: %1 ne moze nista da nosi.</source>
        <translation>Hint: %1 cannot capture anything.</translation>
    </message>
    <message>
        <source>Igra jos nije pocela. Novu igru pocinje Nova Igra.</source>
        <translation>The game has not started yet. New Game starts one.</translation>
    </message>
    <message>
        <source>Krug %1, pre prvog deljenja.</source>
        <translation>Pass %1, before the first deal.</translation>
    </message>
    <message>
        <source>Krug %1, deljenje %2.</source>
        <translation>Pass %1, deal %2.</translation>
    </message>
    <message>
        <source> Igra je zavrsena.</source>
        <translation> The game is over.</translation>
    </message>
    <message>
        <source> Ruke su prazne, P deli.</source>
        <translation> The hands are empty, P deals.</translation>
    </message>
    <message>
        <source> Na potezu: %1.</source>
        <translation> Turn: %1.</translation>
    </message>
    <message>
        <source> Karte u ruci: %1 %2, %3 %4.</source>
        <translation> Cards in hand: %1 %2, %3 %4.</translation>
    </message>
    <message>
        <source> Ukupno: %1 %2, %3 %4.</source>
        <translation> Total: %1 %2, %3 %4.</translation>
    </message>
    <message>
        <source>Deljenje %1. Prvi igra %2.</source>
        <translation>Deal %1. %2 plays first.</translation>
    </message>
    <message>
        <source>Kraj deljenja %1. Ruke su prazne, P deli dalje.</source>
        <translation>End of deal %1. The hands are empty, P deals on.</translation>
    </message>
    <message>
        <source>Masina igra %1 i nosi: %2.</source>
        <translation>The machine plays %1 and captures: %2.</translation>
    </message>
    <message>
        <source>Izbor odbijen: %1 ne nosi izabrane karte.</source>
        <translation>Selection refused: %1 does not capture the selected cards.</translation>
    </message>
    <message>
        <source>Spustili ste na sto: %1.</source>
        <translation>You lay down: %1.</translation>
    </message>
    <message>
        <source>Masina spusta na sto: %1.</source>
        <translation>The machine lays down: %1.</translation>
    </message>
    <message>
        <source>Odneli ste: %1.</source>
        <translation>You captured: %1.</translation>
    </message>
    <message>
        <source>Masina odnela: %1.</source>
        <translation>The machine captured: %1.</translation>
    </message>
    <message>
        <source> Bodovi: %1.</source>
        <translation> Points: %1.</translation>
    </message>
    <message>
        <source> Sto je ociscen.</source>
        <translation> The table is cleared.</translation>
    </message>
    <message>
        <source>Kraj kruga %1. Karte: %2 %3, %4 %5.</source>
        <translation>End of pass %1. Cards: %2 %3, %4 %5.</translation>
    </message>
    <message>
        <source> Talon nosi %1.</source>
        <translation> The table goes to %1.</translation>
    </message>
    <message>
        <source> Bodovi u krugu: %1 %2, %3 %4.</source>
        <translation> Points this pass: %1 %2, %3 %4.</translation>
    </message>
    <message>
        <source>Kraj igre. Pobednik je %1. Ukupno: %2 %3, %4 %5.</source>
        <translation>Game over. The winner is %1. Total: %2 %3, %4 %5.</translation>
    </message>
    <message>
        <source> Masina igra %1 i nosi: %2.</source>
        <translation> The machine plays %1 and captures: %2.</translation>
    </message>
    <message>
        <source> Ruku kaze R, sto T.</source>
        <translation> R says the hand, T the table.</translation>
    </message>
</context>
<context>
    <name>zemrik::AppTitle</name>
    <message>
        <source>RV Zemrik</source>
        <translation>RV Zemrik</translation>
    </message>
</context>
<context>
    <name>zemrik::AskYesNo</name>
    <message>
        <source>DA</source>
        <translation>YES</translation>
    </message>
    <message>
        <source>NE</source>
        <translation>NO</translation>
    </message>
</context>
<context>
    <name>zemrik::BackDialog</name>
    <message>
        <source>Izaberite pozadinu</source>
        <translation>Choose the background</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Odustani</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Boja pozadine</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>Boja pozadine Zuta? Aman Bre!!!</source>
        <translation>A yellow background? Oh, come on!!!</translation>
    </message>
</context>
<context>
    <name>zemrik::CardRenderer</name>
    <message>
        <source>Igra sa kartama za jednog igraca</source>
        <translation>A card game for one player</translation>
    </message>
</context>
<context>
    <name>zemrik::ColourChooser</name>
    <message>
        <source>Boja pozadine</source>
        <translation>Background colour</translation>
    </message>
</context>
<context>
    <name>zemrik::DataFiles</name>
    <message>
        <source>nema dozvole</source>
        <translation>permission denied</translation>
    </message>
    <message>
        <source>disk je pun</source>
        <translation>the disk is full</translation>
    </message>
    <message>
        <source>disk je samo za citanje</source>
        <translation>the disk is read-only</translation>
    </message>
    <message>
        <source>na tom mestu je fascikla</source>
        <translation>a folder is in its place</translation>
    </message>
    <message>
        <source>fascikla ne postoji</source>
        <translation>the folder does not exist</translation>
    </message>
    <message>
        <source>greska sistema</source>
        <translation>system error</translation>
    </message>
    <message>
        <source>%1 je simbolicka veza, a ne obicna datoteka.</source>
        <translation>%1 is a symbolic link, not a plain file.</translation>
    </message>
    <message>
        <source>%1 nije obicna datoteka.</source>
        <translation>%1 is not a plain file.</translation>
    </message>
    <message>
        <source>Datoteka %1 ne moze da se procita: %2</source>
        <translation>The file %1 cannot be read: %2</translation>
    </message>
    <message>
        <source>Datoteka %1 je prevelika.</source>
        <translation>The file %1 is too large.</translation>
    </message>
    <message>
        <source>Datoteka %1 ne moze da se sacuva: %2</source>
        <translation>The file %1 cannot be saved: %2</translation>
    </message>
    <message>
        <source>Datoteka %1 ne moze da se obrise: %2</source>
        <translation>The file %1 cannot be deleted: %2</translation>
    </message>
</context>
<context>
    <name>zemrik::DeckCatalogue</name>
    <message>
        <source>pariski ornament</source>
        <translation>Paris ornament</translation>
    </message>
    <message>
        <source>kockice</source>
        <translation>checks</translation>
    </message>
    <message>
        <source>cipka</source>
        <translation>lace</translation>
    </message>
    <message>
        <source>klasicna sara</source>
        <translation>classic pattern</translation>
    </message>
    <message>
        <source>crvena</source>
        <translation>red</translation>
    </message>
    <message>
        <source>zelena</source>
        <translation>green</translation>
    </message>
    <message>
        <source>crna</source>
        <translation>black</translation>
    </message>
    <message>
        <source>bordo</source>
        <translation>maroon</translation>
    </message>
    <message>
        <source>plava</source>
        <translation>blue</translation>
    </message>
    <message>
        <source>braon</source>
        <translation>brown</translation>
    </message>
    <message>
        <source>ljubicasta</source>
        <translation>violet</translation>
    </message>
    <message>
        <source>tirkizna</source>
        <translation>teal</translation>
    </message>
    <message>
        <source>teget</source>
        <translation>navy</translation>
    </message>
    <message>
        <source>%1, %2 boja</source>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>zemrik::ExitDialog</name>
    <message>
        <source>IZLAZ IZ IGRE ?</source>
        <translation>QUIT THE GAME ?</translation>
    </message>
    <message>
        <source>DA</source>
        <translation>YES</translation>
    </message>
    <message>
        <source>NE</source>
        <translation>NO</translation>
    </message>
</context>
<context>
    <name>zemrik::GameKeeper</name>
    <message>
        <source>zapisala ju je novija verzija igre (verzija %1, ova igra zna za %2)</source>
        <translation>a newer version of the game wrote it (version %1, this game knows version %2)</translation>
    </message>
    <message>
        <source>datoteka je ostecena (%1)</source>
        <translation>the file is damaged (%1)</translation>
    </message>
    <message>
        <source>Datoteka statistike %1 ne moze da se koristi: %2.</source>
        <translation>The statistics file %1 cannot be used: %2.</translation>
    </message>
    <message>
        <source>
Statistika se u ovom pokretanju ne vodi.</source>
        <translation>
No statistics are kept in this run.</translation>
    </message>
    <message>
        <source>
Sacuvana je kao %1; statistika se vodi iznova.</source>
        <translation>
It was kept as %1; the statistics start anew.</translation>
    </message>
    <message>
        <source>Statistika se u ovom pokretanju ne vodi, pa ne moze ni da se ponisti.</source>
        <translation>No statistics are kept in this run, so there are none to reset.</translation>
    </message>
    <message>
        <source>
Partija u toku se ne cuva.</source>
        <translation>
The game in progress is not being saved.</translation>
    </message>
    <message>
        <source>Sacuvana partija ne moze da se nastavi: %1</source>
        <translation>The saved game cannot be resumed: %1</translation>
    </message>
    <message>
        <source>
Datoteka je sklonjena kao %1.</source>
        <translation>
The file was moved aside as %1.</translation>
    </message>
    <message>
        <source>Prethodna partija nije zavrsena.
Da li zelite da je nastavite?</source>
        <translation>The last game is not finished.
Do you want to go on with it?</translation>
    </message>
</context>
<context>
    <name>zemrik::HelpWindow</name>
    <message>
        <source>RV Zemrik - Pomoc</source>
        <translation>RV Zemrik - Help</translation>
    </message>
    <message>
        <source>Pomoc</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>zemrik.hlp</source>
        <extracomment>The name of the help file in this language, beside zemrik.hlp.</extracomment>
        <translation>zemrik_en.hlp</translation>
    </message>
    <message>
        <source>Datoteka pomoci %1 nije pronadjena.</source>
        <translation>The help file %1 was not found.</translation>
    </message>
    <message>
        <source>Datoteka pomoci %1 ne moze da se procita: %2.</source>
        <translation>The help file %1 cannot be read: %2.</translation>
    </message>
</context>
<context>
    <name>zemrik::KeyboardAccess</name>
    <message>
        <source>Promeni spil</source>
        <translation>Change the deck</translation>
    </message>
    <message>
        <source>Spil 1</source>
        <translation>Deck 1</translation>
    </message>
    <message>
        <source>Spil 2</source>
        <translation>Deck 2</translation>
    </message>
    <message>
        <source>Brzina igre</source>
        <translation>Speed of play</translation>
    </message>
    <message>
        <source>Ime igraca</source>
        <translation>Player&apos;s name</translation>
    </message>
    <message>
        <source>(bez imena)</source>
        <translation>(no name)</translation>
    </message>
    <message>
        <source>%1, krug %2: %3</source>
        <translation>%1, pass %2: %3</translation>
    </message>
    <message>
        <source>%1, ukupno: %2</source>
        <translation>%1, total: %2</translation>
    </message>
    <message>
        <source>ciscenja stola: %1</source>
        <translation>table sweeps: %1</translation>
    </message>
    <message>
        <source>Izabran %1.</source>
        <translation>%1 chosen.</translation>
    </message>
    <message>
        <source>Poledjina %1: %2</source>
        <translation>Back %1: %2</translation>
    </message>
    <message>
        <source>, u upotrebi</source>
        <translation>, in use</translation>
    </message>
    <message>
        <source>Poledjina na stolu: %1.</source>
        <translation>Back on the table: %1.</translation>
    </message>
    <message>
        <source>%1 od %2</source>
        <translation>%1 of %2</translation>
    </message>
    <message>
        <source>%1, ciscenja stola: %2</source>
        <translation>%1, table sweeps: %2</translation>
    </message>
    <message>
        <source>Numericka tastatura sada igra.</source>
        <translation>The keypad now plays.</translation>
    </message>
    <message>
        <source>Numericka tastatura je sada citaca ekrana.</source>
        <translation>The keypad is now the screen reader&apos;s.</translation>
    </message>
    <message>
        <source>Dalje nema nista, fokus ostaje na: %1.</source>
        <translation>Nothing further, the focus stays on: %1.</translation>
    </message>
    <message>
        <source>Izaberite DA ili NE.</source>
        <translation>Choose YES or NO.</translation>
    </message>
    <message>
        <source>Upisite ime i pritisnite Enter.</source>
        <translation>Type the name and press Enter.</translation>
    </message>
    <message>
        <source>Ovaj prozor nema meni.</source>
        <translation>This window has no menu.</translation>
    </message>
    <message>
        <source>Drugi prozor igre nije otvoren.</source>
        <translation>No other window of the game is open.</translation>
    </message>
</context>
<context>
    <name>zemrik::Language</name>
    <message>
        <source>Izbor jezika ne moze da se sacuva u datoteci %1; vazi samo do izlaza iz igre.</source>
        <translation>The choice of language cannot be saved in the file %1; it holds only until you leave the game.</translation>
    </message>
    <message>
        <source>Jezik</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Igra moze da govori i vasim jezikom. Kliknite desnim dugmetom misa na traku sa dugmadima (ili pritisnite taster menija) i izaberite %1, pa %2.</source>
        <translation>The game can speak English too. Right-click the toolbar (or press the menu key) and choose %1, then %2.</translation>
    </message>
</context>
<context>
    <name>zemrik::LastTrickWindow</name>
    <message>
        <source>Poslednja ruka</source>
        <translation>Last trick</translation>
    </message>
</context>
<context>
    <name>zemrik::NameDialog</name>
    <message>
        <source>Upis imena</source>
        <translation>Enter name</translation>
    </message>
</context>
<context>
    <name>zemrik::NewGameDialog</name>
    <message>
        <source>Nova igra ?</source>
        <translation>New game ?</translation>
    </message>
    <message>
        <source>Ko igra prvi ?</source>
        <translation>Who plays first ?</translation>
    </message>
    <message>
        <source>Covek</source>
        <translation>Human</translation>
    </message>
    <message>
        <source>Masina</source>
        <translation>Machine</translation>
    </message>
    <message>
        <source>Spil 1</source>
        <translation>Deck 1</translation>
    </message>
    <message>
        <source>Spil 2</source>
        <translation>Deck 2</translation>
    </message>
    <message>
        <source> Prvi igra </source>
        <translation> Plays first </translation>
    </message>
    <message>
        <source> Nivo tezine </source>
        <translation> Difficulty </translation>
    </message>
    <message>
        <source>Spil </source>
        <translation>Deck </translation>
    </message>
    <message>
        <source> Brzina igre (sec) </source>
        <translation> Speed (sec) </translation>
    </message>
    <message>
        <source>Zemrik te pita</source>
        <translation>Zemrik asks you</translation>
    </message>
    <message>
        <source>Promena spila</source>
        <translation>Change deck</translation>
    </message>
    <message>
        <source>Promeni spil</source>
        <translation>Change the deck</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Odustani</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>zemrik::ScoreWindow</name>
    <message>
        <source>Rezultat</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Klikni za unos imena!</source>
        <translation>Click to enter a name!</translation>
    </message>
</context>
<context>
    <name>zemrik::SettingsFile</name>
    <message>
        <source>prvi podatak nije ceo broj</source>
        <translation>the first item is not a whole number</translation>
    </message>
    <message>
        <source>broj je izvan opsega 32-bitnog celog broja</source>
        <translation>the number is outside the range of a 32-bit integer</translation>
    </message>
    <message>
        <source>Datoteka podesavanja %1 ne moze da se procita: %2.
Koristi se podrazumevana boja pozadine.</source>
        <translation>The settings file %1 cannot be read: %2.
The default background colour is used.</translation>
    </message>
    <message>
        <source>Datoteka podesavanja %1 nije ispravna: %2.
Koristi se podrazumevana boja pozadine.</source>
        <translation>The settings file %1 is not valid: %2.
The default background colour is used.</translation>
    </message>
    <message>
        <source>Datoteka podesavanja %1 ne moze da se upise: %2.</source>
        <translation>The settings file %1 cannot be written: %2.</translation>
    </message>
    <message>
        <source>nema dozvole</source>
        <translation>permission denied</translation>
    </message>
    <message>
        <source>disk je zasticen od upisa</source>
        <translation>the disk is write-protected</translation>
    </message>
    <message>
        <source>na njenom mestu je folder</source>
        <translation>a folder is in its place</translation>
    </message>
    <message>
        <source>disk je pun</source>
        <translation>the disk is full</translation>
    </message>
    <message>
        <source>folder ne postoji</source>
        <translation>the folder does not exist</translation>
    </message>
    <message>
        <source>ime je predugacko</source>
        <translation>the name is too long</translation>
    </message>
    <message>
        <source>greska sistema</source>
        <translation>system error</translation>
    </message>
    <message>
        <source>nije obicna datoteka</source>
        <translation>not a plain file</translation>
    </message>
    <message>
        <source>datoteka je prevelika</source>
        <translation>the file is too large</translation>
    </message>
</context>
<context>
    <name>zemrik::StatisticsWindow</name>
    <message>
        <source>Odigrano</source>
        <translation>Played</translation>
    </message>
    <message>
        <source>Dobijeno</source>
        <translation>Won</translation>
    </message>
    <message>
        <source>Izgubljeno</source>
        <translation>Lost</translation>
    </message>
    <message>
        <source>Napusteno</source>
        <translation>Abandoned</translation>
    </message>
    <message>
        <source>Dobijeno %</source>
        <translation>Won %</translation>
    </message>
    <message>
        <source>Najbolja razlika</source>
        <translation>Best margin</translation>
    </message>
    <message>
        <source>Prosecna razlika</source>
        <translation>Average margin</translation>
    </message>
    <message>
        <source>Najduzi niz</source>
        <translation>Longest streak</translation>
    </message>
    <message>
        <source>Trenutni niz</source>
        <translation>Current streak</translation>
    </message>
    <message>
        <source>Ciscenja po partiji</source>
        <translation>Sweeps per game</translation>
    </message>
    <message>
        <source>Statistika</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>Statistika po nivoima</source>
        <translation>Statistics by level</translation>
    </message>
    <message>
        <source>Ponisti...</source>
        <translation>Reset...</translation>
    </message>
    <message>
        <source>Zatvori</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Da li zaista zelite da obrisete statistiku svih nivoa?</source>
        <translation>Do you really want to erase the statistics of every level?</translation>
    </message>
</context>
<context>
    <name>zemrik::SystemInfo</name>
    <message>
        <source>Unknown platform %1</source>
        <translation>Unknown platform %1</translation>
    </message>
    <message>
        <source>%1, version %2.%3</source>
        <extracomment>The operating system&apos;s name, its major and its minor version (at least two digits).</extracomment>
        <translation>%1, version %2.%3</translation>
    </message>
    <message>
        <source>Unknown processor %1</source>
        <translation>Unknown processor %1</translation>
    </message>
    <message>
        <source>%1 KB Free</source>
        <translation>%1 KB Free</translation>
    </message>
    <message>
        <source>%1% Load</source>
        <translation>%1% Load</translation>
    </message>
</context>
<context>
    <name>zemrik::TableKeys</name>
    <message>
        <source>Ova karta ne moze nista da nosi.</source>
        <translation>This card cannot capture anything.</translation>
    </message>
    <message>
        <source>savet</source>
        <translation>hint</translation>
    </message>
    <message>
        <source>spil</source>
        <translation>deck</translation>
    </message>
    <message>
        <source>Dalje nema nista, fokus ostaje na: %1.</source>
        <translation>Nothing further, the focus stays on: %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n karata</source>
        <translation>
            <numerusform>%n card</numerusform>
            <numerusform>%n cards</numerusform>
        </translation>
    </message>
    <message>
        <source>Nema karata ni dugmadi za fokus.</source>
        <translation>No cards or buttons to take the focus.</translation>
    </message>
    <message>
        <source>Savet je za kartu iz vase ruke: fokus nije na njoj.</source>
        <translation>The hint is for a card of your hand: the focus is not on one.</translation>
    </message>
    <message>
        <source>Deljenje jos nije moguce: ruke nisu prazne.</source>
        <translation>No deal yet: the hands are not empty.</translation>
    </message>
    <message>
        <source>Masina nema karata u ruci.</source>
        <translation>The machine has no cards in its hand.</translation>
    </message>
    <message>
        <source>Karte masine: %1.</source>
        <translation>The machine&apos;s cards: %1.</translation>
    </message>
    <message>
        <source>Dugmeta Otvori karte nema na stolu.</source>
        <translation>There is no Show cards button on the table.</translation>
    </message>
    <message>
        <source>Nema izabranih karata.</source>
        <translation>No cards are selected.</translation>
    </message>
    <message>
        <source>Izbor ponisten.</source>
        <translation>Selection cleared.</translation>
    </message>
    <message>
        <source>Igra jos nije pocela. Novu igru pocinje Nova Igra.</source>
        <translation>The game has not started yet. New Game starts one.</translation>
    </message>
    <message>
        <source>Igra je zavrsena. Novu igru pocinje Nova Igra.</source>
        <translation>The game is over. New Game starts another.</translation>
    </message>
    <message>
        <source>Ruke su prazne, P deli.</source>
        <translation>The hands are empty, P deals.</translation>
    </message>
    <message>
        <source>Na potezu je %1.</source>
        <translation>It is %1&apos;s turn.</translation>
    </message>
    <message>
        <source>Ruka je prazna.</source>
        <translation>The hand is empty.</translation>
    </message>
    <message>
        <source>Ruka, %1: %2.</source>
        <translation>Hand, %1: %2.</translation>
    </message>
    <message>
        <source>Sto je prazan.</source>
        <translation>The table is empty.</translation>
    </message>
    <message>
        <source>masina je nosi</source>
        <translation>the machine takes it</translation>
    </message>
    <message>
        <source>izabrana</source>
        <translation>selected</translation>
    </message>
    <message>
        <source>Sto, %1.</source>
        <translation>Table, %1.</translation>
    </message>
    <message>
        <source>Na stolu nema karte %1.</source>
        <translation>There is no table card %1.</translation>
    </message>
    <message>
        <source>nije izabrana</source>
        <translation>not selected</translation>
    </message>
</context>
<context>
    <name>zemrik::TableWindow</name>
    <message>
        <source>Podeli</source>
        <translation>Deal</translation>
    </message>
    <message>
        <source>Otvori karte</source>
        <translation>Show cards</translation>
    </message>
</context>
<context>
    <name>zemrik::TextLinks</name>
    <message>
        <source>Odeljak: %1.</source>
        <translation>Section: %1.</translation>
    </message>
</context>
<context>
    <name>zemrik::ToolbarWindow</name>
    <message>
        <source>Nova Igra</source>
        <translation>New Game</translation>
    </message>
    <message>
        <source>Kliknuti ovde za pocetak nove igre</source>
        <translation>Click here to start a new game</translation>
    </message>
    <message>
        <source>Pozadina....</source>
        <translation>Background...</translation>
    </message>
    <message>
        <source>Promena pozadine</source>
        <translation>Change the background</translation>
    </message>
    <message>
        <source>Pomoc</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>O programu...</source>
        <translation>About...</translation>
    </message>
    <message>
        <source>O programu i autorima</source>
        <translation>About the game and its makers</translation>
    </message>
    <message>
        <source>Izlaz</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Izlaz iz igre</source>
        <translation>Leave the game</translation>
    </message>
    <message>
        <source>Odnesene karte</source>
        <translation>Captured cards</translation>
    </message>
    <message>
        <source>Rezultat</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Poslednja ruka</source>
        <translation>Last trick</translation>
    </message>
    <message>
        <source>Geniji ne gledaju odnesene karte!!!!</source>
        <translation>Geniuses don&apos;t peek at captured cards!!!!</translation>
    </message>
</context>
</TS>
