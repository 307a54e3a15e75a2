<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sr_RS@latin" sourcelanguage="sr_RS@latin">
<context>
    <name>Cards</name>
    <message>
        <source>as</source>
        <translation>as</translation>
    </message>
    <message>
        <source>dvojka</source>
        <translation>dvojka</translation>
    </message>
    <message>
        <source>trojka</source>
        <translation>trojka</translation>
    </message>
    <message>
        <source>cetvorka</source>
        <translation>četvorka</translation>
    </message>
    <message>
        <source>petica</source>
        <translation>petica</translation>
    </message>
    <message>
        <source>sestica</source>
        <translation>šestica</translation>
    </message>
    <message>
        <source>sedmica</source>
        <translation>sedmica</translation>
    </message>
    <message>
        <source>osmica</source>
        <translation>osmica</translation>
    </message>
    <message>
        <source>devetka</source>
        <translation>devetka</translation>
    </message>
    <message>
        <source>desetka</source>
        <translation>desetka</translation>
    </message>
    <message>
        <source>zandar</source>
        <translation>žandar</translation>
    </message>
    <message>
        <source>dama</source>
        <translation>dama</translation>
    </message>
    <message>
        <source>kralj</source>
        <translation>kralj</translation>
    </message>
    <message>
        <source>karo</source>
        <translation>karo</translation>
    </message>
    <message>
        <source>pik</source>
        <translation>pik</translation>
    </message>
    <message>
        <source>herc</source>
        <translation>herc</translation>
    </message>
    <message>
        <source>tref</source>
        <translation>tref</translation>
    </message>
    <message>
        <source>karta okrenuta licem nadole</source>
        <translation>karta okrenuta licem nadole</translation>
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
        <translation>Zemrik</translation>
    </message>
    <message>
        <source>Odnesene karte</source>
        <translation>Odnesene karte</translation>
    </message>
    <message>
        <source>Karte 26:26</source>
        <translation>Karte 26:26</translation>
    </message>
    <message>
        <source>Za izlaz iz igre koristiti taster IZLAZ</source>
        <translation>Za izlaz iz igre koristiti taster IZLAZ</translation>
    </message>
    <message>
        <source>Kombinacija ALT + F4 nije predvidjena!</source>
        <translation>Kombinacija ALT + F4 nije predviđena!</translation>
    </message>
    <message>
        <source>Samo probaj jos jednom!</source>
        <translation>Samo probaj još jednom!</translation>
    </message>
    <message>
        <source>Poslednja opomena !</source>
        <translation>Poslednja opomena !</translation>
    </message>
    <message>
        <source>Varanje omoguceno !</source>
        <translation>Varanje omogućeno !</translation>
    </message>
    <message>
        <source>Zemrik - deljenje: %1</source>
        <translation>Zemrik - deljenje: %1</translation>
    </message>
    <message>
        <source>Odnesene karte : %1</source>
        <translation>Odnesene karte : %1</translation>
    </message>
    <message>
        <source>Talon nosi %1 !</source>
        <translation>Talon nosi %1 !</translation>
    </message>
    <message>
        <source>Pobednik je %1 !</source>
        <translation>Pobednik je %1 !</translation>
    </message>
    <message>
        <source>Covek</source>
        <translation>Čovek</translation>
    </message>
    <message>
        <source>Masina</source>
        <translation>Mašina</translation>
    </message>
</context>
<context>
    <name>Levels</name>
    <message>
        <source>Pocetnik</source>
        <translation>Početnik</translation>
    </message>
    <message>
        <source>Normalan</source>
        <translation>Normalan</translation>
    </message>
    <message>
        <source>EkspeRat</source>
        <translation>EkspeRat</translation>
    </message>
    <message>
        <source>Genije</source>
        <translation>Genije</translation>
    </message>
    <message>
        <source>Majstor</source>
        <translation>Majstor</translation>
    </message>
</context>
<context>
    <name>QColorDialog</name>
    <message>
        <source>Select Color</source>
        <translation>Izaberite boju</translation>
    </message>
    <message>
        <source>&amp;Basic colors</source>
        <translation>&amp;Osnovne boje</translation>
    </message>
    <message>
        <source>&amp;Custom colors</source>
        <translation>&amp;Sopstvene boje</translation>
    </message>
    <message>
        <source>&amp;Add to Custom Colors</source>
        <translation>&amp;Dodaj u sopstvene boje</translation>
    </message>
    <message>
        <source>&amp;Pick Screen Color</source>
        <translation>&amp;Uzmi boju sa ekrana</translation>
    </message>
    <message>
        <source>Cursor at %1, %2
Press ESC to cancel</source>
        <translation>Pokazivač na %1, %2
ESC za prekid</translation>
    </message>
    <message>
        <source>Hu&amp;e:</source>
        <translation>&amp;Nijansa:</translation>
    </message>
    <message>
        <source>&amp;Sat:</source>
        <translation>&amp;Zasićenost:</translation>
    </message>
    <message>
        <source>&amp;Val:</source>
        <translation>&amp;Vrednost:</translation>
    </message>
    <message>
        <source>&amp;Red:</source>
        <translation>&amp;Crvena:</translation>
    </message>
    <message>
        <source>&amp;Green:</source>
        <translation>Ze&amp;lena:</translation>
    </message>
    <message>
        <source>Bl&amp;ue:</source>
        <translation>&amp;Plava:</translation>
    </message>
    <message>
        <source>A&amp;lpha channel:</source>
        <translation>&amp;Alfa kanal:</translation>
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
        <translation>&amp;Poništi</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Vrati</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Iseci</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiraj</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Nalepi</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Obriši</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Izaberi sve</translation>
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
        <translation>Odustani</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zatvori</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Da</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ne</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiraj</translation>
    </message>
    <message>
        <source>Copy &amp;Link Location</source>
        <translation>Kopiraj &amp;adresu veze</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Izaberi sve</translation>
    </message>
</context>
<context>
    <name>zemrik::AboutBox</name>
    <message>
        <source>Zemrik razvojni tim</source>
        <translation>Zemrik razvojni tim</translation>
    </message>
    <message>
        <source>Zemrik, verzija 1.0</source>
        <translation>Zemrik, verzija 1.0</translation>
    </message>
    <message>
        <source>Memory :</source>
        <translation>Memorija :</translation>
    </message>
    <message>
        <source>Memory Load:</source>
        <translation>Opterećenje:</translation>
    </message>
    <message>
        <source>Zemrik - kartaska igra u dvoje, vi protiv racunara</source>
        <translation>Zemrik - kartaška igra u dvoje, vi protiv računara</translation>
    </message>
    <message>
        <source>Igra je besplatna, delite je slobodno.</source>
        <translation>Igra je besplatna, delite je slobodno.</translation>
    </message>
    <message>
        <source>Prijatnu zabavu!</source>
        <translation>Prijatnu zabavu!</translation>
    </message>
    <message>
        <source>O Zemriku</source>
        <translation>O Zemriku</translation>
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
        <translation>Najave</translation>
    </message>
    <message>
        <source>Savet: %1 nosi: %2.</source>
        <translation>Savet: %1 nosi: %2.</translation>
    </message>
    <message>
        <source>Savet: %1 ne moze nista da nosi.</source>
        <translation>Savet: %1 ne može ništa da nosi.</translation>
    </message>
    <message>
        <source>Igra jos nije pocela. Novu igru pocinje Nova Igra.</source>
        <translation>Igra još nije počela. Novu igru počinje Nova igra.</translation>
    </message>
    <message>
        <source>Krug %1, pre prvog deljenja.</source>
        <translation>Krug %1, pre prvog deljenja.</translation>
    </message>
    <message>
        <source>Krug %1, deljenje %2.</source>
        <translation>Krug %1, deljenje %2.</translation>
    </message>
    <message>
        <source> Igra je zavrsena.</source>
        <translation> Igra je završena.</translation>
    </message>
    <message>
        <source> Ruke su prazne, P deli.</source>
        <translation> Ruke su prazne, P deli.</translation>
    </message>
    <message>
        <source> Na potezu: %1.</source>
        <translation> Na potezu: %1.</translation>
    </message>
    <message>
        <source> Karte u ruci: %1 %2, %3 %4.</source>
        <translation> Karte u ruci: %1 %2, %3 %4.</translation>
    </message>
    <message>
        <source> Ukupno: %1 %2, %3 %4.</source>
        <translation> Ukupno: %1 %2, %3 %4.</translation>
    </message>
    <message>
        <source>Deljenje %1. Prvi igra %2.</source>
        <translation>Deljenje %1. Prvi igra %2.</translation>
    </message>
    <message>
        <source>Kraj deljenja %1. Ruke su prazne, P deli dalje.</source>
        <translation>Kraj deljenja %1. Ruke su prazne, P deli dalje.</translation>
    </message>
    <message>
        <source>Masina igra %1 i nosi: %2.</source>
        <translation>Mašina igra %1 i nosi: %2.</translation>
    </message>
    <message>
        <source>Izbor odbijen: %1 ne nosi izabrane karte.</source>
        <translation>Izbor odbijen: %1 ne nosi izabrane karte.</translation>
    </message>
    <message>
        <source>Spustili ste na sto: %1.</source>
        <translation>Spustili ste na sto: %1.</translation>
    </message>
    <message>
        <source>Masina spusta na sto: %1.</source>
        <translation>Mašina spušta na sto: %1.</translation>
    </message>
    <message>
        <source>Odneli ste: %1.</source>
        <translation>Odneli ste: %1.</translation>
    </message>
    <message>
        <source>Masina odnela: %1.</source>
        <translation>Mašina odnela: %1.</translation>
    </message>
    <message>
        <source> Bodovi: %1.</source>
        <translation> Bodovi: %1.</translation>
    </message>
    <message>
        <source> Sto je ociscen.</source>
        <translation> Sto je očišćen.</translation>
    </message>
    <message>
        <source>Kraj kruga %1. Karte: %2 %3, %4 %5.</source>
        <translation>Kraj kruga %1. Karte: %2 %3, %4 %5.</translation>
    </message>
    <message>
        <source> Talon nosi %1.</source>
        <translation> Talon nosi %1.</translation>
    </message>
    <message>
        <source> Bodovi u krugu: %1 %2, %3 %4.</source>
        <translation> Bodovi u krugu: %1 %2, %3 %4.</translation>
    </message>
    <message>
        <source>Kraj igre. Pobednik je %1. Ukupno: %2 %3, %4 %5.</source>
        <translation>Kraj igre. Pobednik je %1. Ukupno: %2 %3, %4 %5.</translation>
    </message>
    <message>
        <source> Masina igra %1 i nosi: %2.</source>
        <translation> Mašina igra %1 i nosi: %2.</translation>
    </message>
    <message>
        <source> Ruku kaze R, sto T.</source>
        <translation> Ruku kaže R, sto T.</translation>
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
        <translation>DA</translation>
    </message>
    <message>
        <source>NE</source>
        <translation>NE</translation>
    </message>
</context>
<context>
    <name>zemrik::BackDialog</name>
    <message>
        <source>Izaberite pozadinu</source>
        <translation>Izaberite pozadinu</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Odustani</source>
        <translation>Odustani</translation>
    </message>
    <message>
        <source>Boja pozadine</source>
        <translation>Boja pozadine</translation>
    </message>
    <message>
        <source>Boja pozadine Zuta? Aman Bre!!!</source>
        <translation>Boja pozadine Žuta? Aman Bre!!!</translation>
    </message>
</context>
<context>
    <name>zemrik::CardRenderer</name>
    <message>
        <source>Igra sa kartama za jednog igraca</source>
        <translation>Igra sa kartama za jednog igrača</translation>
    </message>
</context>
<context>
    <name>zemrik::ColourChooser</name>
    <message>
        <source>Boja pozadine</source>
        <translation>Boja pozadine</translation>
    </message>
</context>
<context>
    <name>zemrik::DataFiles</name>
    <message>
        <source>nema dozvole</source>
        <translation>nema dozvole</translation>
    </message>
    <message>
        <source>disk je pun</source>
        <translation>disk je pun</translation>
    </message>
    <message>
        <source>disk je samo za citanje</source>
        <translation>disk je samo za čitanje</translation>
    </message>
    <message>
        <source>na tom mestu je fascikla</source>
        <translation>na tom mestu je fascikla</translation>
    </message>
    <message>
        <source>fascikla ne postoji</source>
        <translation>fascikla ne postoji</translation>
    </message>
    <message>
        <source>greska sistema</source>
        <translation>greška sistema</translation>
    </message>
    <message>
        <source>%1 je simbolicka veza, a ne obicna datoteka.</source>
        <translation>%1 je simbolička veza, a ne obična datoteka.</translation>
    </message>
    <message>
        <source>%1 nije obicna datoteka.</source>
        <translation>%1 nije obična datoteka.</translation>
    </message>
    <message>
        <source>Datoteka %1 ne moze da se procita: %2</source>
        <translation>Datoteka %1 ne može da se pročita: %2</translation>
    </message>
    <message>
        <source>Datoteka %1 je prevelika.</source>
        <translation>Datoteka %1 je prevelika.</translation>
    </message>
    <message>
        <source>Datoteka %1 ne moze da se sacuva: %2</source>
        <translation>Datoteka %1 ne može da se sačuva: %2</translation>
    </message>
    <message>
        <source>Datoteka %1 ne moze da se obrise: %2</source>
        <translation>Datoteka %1 ne može da se obriše: %2</translation>
    </message>
</context>
<context>
    <name>zemrik::DeckCatalogue</name>
    <message>
        <source>pariski ornament</source>
        <translation>pariski ornament</translation>
    </message>
    <message>
        <source>kockice</source>
        <translation>kockice</translation>
    </message>
    <message>
        <source>cipka</source>
        <translation>čipka</translation>
    </message>
    <message>
        <source>klasicna sara</source>
        <translation>klasična šara</translation>
    </message>
    <message>
        <source>crvena</source>
        <translation>crvena</translation>
    </message>
    <message>
        <source>zelena</source>
        <translation>zelena</translation>
    </message>
    <message>
        <source>crna</source>
        <translation>crna</translation>
    </message>
    <message>
        <source>bordo</source>
        <translation>bordo</translation>
    </message>
    <message>
        <source>plava</source>
        <translation>plava</translation>
    </message>
    <message>
        <source>braon</source>
        <translation>braon</translation>
    </message>
    <message>
        <source>ljubicasta</source>
        <translation>ljubičasta</translation>
    </message>
    <message>
        <source>tirkizna</source>
        <translation>tirkizna</translation>
    </message>
    <message>
        <source>teget</source>
        <translation>teget</translation>
    </message>
    <message>
        <source>%1, %2 boja</source>
        <translation>%1, %2 boja</translation>
    </message>
</context>
<context>
    <name>zemrik::ExitDialog</name>
    <message>
        <source>IZLAZ IZ IGRE ?</source>
        <translation>IZLAZ IZ IGRE ?</translation>
    </message>
    <message>
        <source>DA</source>
        <translation>DA</translation>
    </message>
    <message>
        <source>NE</source>
        <translation>NE</translation>
    </message>
</context>
<context>
    <name>zemrik::GameKeeper</name>
    <message>
        <source>zapisala ju je novija verzija igre (verzija %1, ova igra zna za %2)</source>
        <translation>zapisala ju je novija verzija igre (verzija %1, ova igra zna za %2)</translation>
    </message>
    <message>
        <source>datoteka je ostecena (%1)</source>
        <translation>datoteka je oštećena (%1)</translation>
    </message>
    <message>
        <source>Datoteka statistike %1 ne moze da se koristi: %2.</source>
        <translation>Datoteka statistike %1 ne može da se koristi: %2.</translation>
    </message>
    <message>
        <source>
Statistika se u ovom pokretanju ne vodi.</source>
        <translation>
Statistika se u ovom pokretanju ne vodi.</translation>
    </message>
    <message>
        <source>
Sacuvana je kao %1; statistika se vodi iznova.</source>
        <translation>
Sačuvana je kao %1; statistika se vodi iznova.</translation>
    </message>
    <message>
        <source>Statistika se u ovom pokretanju ne vodi, pa ne moze ni da se ponisti.</source>
        <translation>Statistika se u ovom pokretanju ne vodi, pa ne može ni da se poništi.</translation>
    </message>
    <message>
        <source>
Partija u toku se ne cuva.</source>
        <translation>
Partija u toku se ne čuva.</translation>
    </message>
    <message>
        <source>Sacuvana partija ne moze da se nastavi: %1</source>
        <translation>Sačuvana partija ne može da se nastavi: %1</translation>
    </message>
    <message>
        <source>
Datoteka je sklonjena kao %1.</source>
        <translation>
Datoteka je sklonjena kao %1.</translation>
    </message>
    <message>
        <source>Prethodna partija nije zavrsena.
Da li zelite da je nastavite?</source>
        <translation>Prethodna partija nije završena.
Da li želite da je nastavite?</translation>
    </message>
</context>
<context>
    <name>zemrik::HelpWindow</name>
    <message>
        <source>RV Zemrik - Pomoc</source>
        <translation>RV Zemrik - Pomoć</translation>
    </message>
    <message>
        <source>Pomoc</source>
        <translation>Pomoć</translation>
    </message>
    <message>
        <source>zemrik.hlp</source>
        <extracomment>The name of the help file in this language, beside zemrik.hlp.</extracomment>
        <translation>zemrik_sr@latin.hlp</translation>
    </message>
    <message>
        <source>Datoteka pomoci %1 nije pronadjena.</source>
        <translation>Datoteka pomoći %1 nije pronađena.</translation>
    </message>
    <message>
        <source>Datoteka pomoci %1 ne moze da se procita: %2.</source>
        <translation>Datoteka pomoći %1 ne može da se pročita: %2.</translation>
    </message>
</context>
<context>
    <name>zemrik::KeyboardAccess</name>
    <message>
        <source>Promeni spil</source>
        <translation>Promeni špil</translation>
    </message>
    <message>
        <source>Spil 1</source>
        <translation>Špil 1</translation>
    </message>
    <message>
        <source>Spil 2</source>
        <translation>Špil 2</translation>
    </message>
    <message>
        <source>Brzina igre</source>
        <translation>Brzina igre</translation>
    </message>
    <message>
        <source>Ime igraca</source>
        <translation>Ime igrača</translation>
    </message>
    <message>
        <source>(bez imena)</source>
        <translation>(bez imena)</translation>
    </message>
    <message>
        <source>%1, krug %2: %3</source>
        <translation>%1, krug %2: %3</translation>
    </message>
    <message>
        <source>%1, ukupno: %2</source>
        <translation>%1, ukupno: %2</translation>
    </message>
    <message>
        <source>ciscenja stola: %1</source>
        <translation>čišćenja stola: %1</translation>
    </message>
    <message>
        <source>Izabran %1.</source>
        <translation>Izabran %1.</translation>
    </message>
    <message>
        <source>Poledjina %1: %2</source>
        <translation>Poleđina %1: %2</translation>
    </message>
    <message>
        <source>, u upotrebi</source>
        <translation>, u upotrebi</translation>
    </message>
    <message>
        <source>Poledjina na stolu: %1.</source>
        <translation>Poleđina na stolu: %1.</translation>
    </message>
    <message>
        <source>%1 od %2</source>
        <translation>%1 od %2</translation>
    </message>
    <message>
        <source>%1, ciscenja stola: %2</source>
        <translation>%1, čišćenja stola: %2</translation>
    </message>
    <message>
        <source>Numericka tastatura sada igra.</source>
        <translation>Numerička tastatura sada igra.</translation>
    </message>
    <message>
        <source>Numericka tastatura je sada citaca ekrana.</source>
        <translation>Numerička tastatura je sada čitača ekrana.</translation>
    </message>
    <message>
        <source>Dalje nema nista, fokus ostaje na: %1.</source>
        <translation>Dalje nema ništa, fokus ostaje na: %1.</translation>
    </message>
    <message>
        <source>Izaberite DA ili NE.</source>
        <translation>Izaberite DA ili NE.</translation>
    </message>
    <message>
        <source>Upisite ime i pritisnite Enter.</source>
        <translation>Upišite ime i pritisnite Enter.</translation>
    </message>
    <message>
        <source>Ovaj prozor nema meni.</source>
        <translation>Ovaj prozor nema meni.</translation>
    </message>
    <message>
        <source>Drugi prozor igre nije otvoren.</source>
        <translation>Drugi prozor igre nije otvoren.</translation>
    </message>
</context>
<context>
    <name>zemrik::Language</name>
    <message>
        <source>Izbor jezika ne moze da se sacuva u datoteci %1; vazi samo do izlaza iz igre.</source>
        <translation>Izbor jezika ne može da se sačuva u datoteci %1; važi samo do izlaza iz igre.</translation>
    </message>
    <message>
        <source>Jezik</source>
        <translation>Jezik</translation>
    </message>
    <message>
        <source>Igra moze da govori i vasim jezikom. Kliknite desnim dugmetom misa na traku sa dugmadima (ili pritisnite taster menija) i izaberite %1, pa %2.</source>
        <translation>Igra može da piše i latinicom sa svim njenim slovima (č, ć, š, ž, đ). Kliknite desnim dugmetom miša na traku sa dugmadima (ili pritisnite taster menija) i izaberite %1, pa %2.</translation>
    </message>
</context>
<context>
    <name>zemrik::LastTrickWindow</name>
    <message>
        <source>Poslednja ruka</source>
        <translation>Poslednja ruka</translation>
    </message>
</context>
<context>
    <name>zemrik::NameDialog</name>
    <message>
        <source>Upis imena</source>
        <translation>Upis imena</translation>
    </message>
</context>
<context>
    <name>zemrik::NewGameDialog</name>
    <message>
        <source>Nova igra ?</source>
        <translation>Nova igra ?</translation>
    </message>
    <message>
        <source>Ko igra prvi ?</source>
        <translation>Ko igra prvi ?</translation>
    </message>
    <message>
        <source>Covek</source>
        <translation>Čovek</translation>
    </message>
    <message>
        <source>Masina</source>
        <translation>Mašina</translation>
    </message>
    <message>
        <source>Spil 1</source>
        <translation>Špil 1</translation>
    </message>
    <message>
        <source>Spil 2</source>
        <translation>Špil 2</translation>
    </message>
    <message>
        <source> Prvi igra </source>
        <translation> Prvi igra </translation>
    </message>
    <message>
        <source> Nivo tezine </source>
        <translation> Nivo težine </translation>
    </message>
    <message>
        <source>Spil </source>
        <translation>Špil </translation>
    </message>
    <message>
        <source> Brzina igre (sec) </source>
        <translation> Brzina igre (sec) </translation>
    </message>
    <message>
        <source>Zemrik te pita</source>
        <translation>Zemrik te pita</translation>
    </message>
    <message>
        <source>Promena spila</source>
        <translation>Promena špila</translation>
    </message>
    <message>
        <source>Promeni spil</source>
        <translation>Promeni špil</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Odustani</source>
        <translation>Odustani</translation>
    </message>
</context>
<context>
    <name>zemrik::ScoreWindow</name>
    <message>
        <source>Rezultat</source>
        <translation>Rezultat</translation>
    </message>
    <message>
        <source>Klikni za unos imena!</source>
        <translation>Klikni za unos imena!</translation>
    </message>
</context>
<context>
    <name>zemrik::SettingsFile</name>
    <message>
        <source>prvi podatak nije ceo broj</source>
        <translation>prvi podatak nije ceo broj</translation>
    </message>
    <message>
        <source>broj je izvan opsega 32-bitnog celog broja</source>
        <translation>broj je izvan opsega 32-bitnog celog broja</translation>
    </message>
    <message>
        <source>Datoteka podesavanja %1 ne moze da se procita: %2.
Koristi se podrazumevana boja pozadine.</source>
        <translation>Datoteka podešavanja %1 ne može da se pročita: %2.
Koristi se podrazumevana boja pozadine.</translation>
    </message>
    <message>
        <source>Datoteka podesavanja %1 nije ispravna: %2.
Koristi se podrazumevana boja pozadine.</source>
        <translation>Datoteka podešavanja %1 nije ispravna: %2.
Koristi se podrazumevana boja pozadine.</translation>
    </message>
    <message>
        <source>Datoteka podesavanja %1 ne moze da se upise: %2.</source>
        <translation>Datoteka podešavanja %1 ne može da se upiše: %2.</translation>
    </message>
    <message>
        <source>nema dozvole</source>
        <translation>nema dozvole</translation>
    </message>
    <message>
        <source>disk je zasticen od upisa</source>
        <translation>disk je zaštićen od upisa</translation>
    </message>
    <message>
        <source>na njenom mestu je folder</source>
        <translation>na njenom mestu je folder</translation>
    </message>
    <message>
        <source>disk je pun</source>
        <translation>disk je pun</translation>
    </message>
    <message>
        <source>folder ne postoji</source>
        <translation>folder ne postoji</translation>
    </message>
    <message>
        <source>ime je predugacko</source>
        <translation>ime je predugačko</translation>
    </message>
    <message>
        <source>greska sistema</source>
        <translation>greška sistema</translation>
    </message>
    <message>
        <source>nije obicna datoteka</source>
        <translation>nije obična datoteka</translation>
    </message>
    <message>
        <source>datoteka je prevelika</source>
        <translation>datoteka je prevelika</translation>
    </message>
</context>
<context>
    <name>zemrik::StatisticsWindow</name>
    <message>
        <source>Odigrano</source>
        <translation>Odigrano</translation>
    </message>
    <message>
        <source>Dobijeno</source>
        <translation>Dobijeno</translation>
    </message>
    <message>
        <source>Izgubljeno</source>
        <translation>Izgubljeno</translation>
    </message>
    <message>
        <source>Napusteno</source>
        <translation>Napušteno</translation>
    </message>
    <message>
        <source>Dobijeno %</source>
        <translation>Dobijeno %</translation>
    </message>
    <message>
        <source>Najbolja razlika</source>
        <translation>Najbolja razlika</translation>
    </message>
    <message>
        <source>Prosecna razlika</source>
        <translation>Prosečna razlika</translation>
    </message>
    <message>
        <source>Najduzi niz</source>
        <translation>Najduži niz</translation>
    </message>
    <message>
        <source>Trenutni niz</source>
        <translation>Trenutni niz</translation>
    </message>
    <message>
        <source>Ciscenja po partiji</source>
        <translation>Čišćenja po partiji</translation>
    </message>
    <message>
        <source>Statistika</source>
        <translation>Statistika</translation>
    </message>
    <message>
        <source>Statistika po nivoima</source>
        <translation>Statistika po nivoima</translation>
    </message>
    <message>
        <source>Ponisti...</source>
        <translation>Poništi...</translation>
    </message>
    <message>
        <source>Zatvori</source>
        <translation>Zatvori</translation>
    </message>
    <message>
        <source>Da li zaista zelite da obrisete statistiku svih nivoa?</source>
        <translation>Da li zaista želite da obrišete statistiku svih nivoa?</translation>
    </message>
</context>
<context>
    <name>zemrik::SystemInfo</name>
    <message>
        <source>Unknown platform %1</source>
        <translation>Nepoznata platforma %1</translation>
    </message>
    <message>
        <source>%1, version %2.%3</source>
        <extracomment>The operating system&apos;s name, its major and its minor version (at least two digits).</extracomment>
        <translation>%1, verzija %2.%3</translation>
    </message>
    <message>
        <source>Unknown processor %1</source>
        <translation>Nepoznat procesor %1</translation>
    </message>
    <message>
        <source>%1 KB Free</source>
        <translation>%1 KB slobodno</translation>
    </message>
    <message>
        <source>%1% Load</source>
        <translation>%1% zauzeto</translation>
    </message>
</context>
<context>
    <name>zemrik::TableKeys</name>
    <message>
        <source>Ova karta ne moze nista da nosi.</source>
        <translation>Ova karta ne može ništa da nosi.</translation>
    </message>
    <message>
        <source>savet</source>
        <translation>savet</translation>
    </message>
    <message>
        <source>spil</source>
        <translation>špil</translation>
    </message>
    <message>
        <source>Dalje nema nista, fokus ostaje na: %1.</source>
        <translation>Dalje nema ništa, fokus ostaje na: %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n karata</source>
        <translation>
            <numerusform>%n karta</numerusform>
            <numerusform>%n karte</numerusform>
            <numerusform>%n karata</numerusform>
        </translation>
    </message>
    <message>
        <source>Nema karata ni dugmadi za fokus.</source>
        <translation>Nema karata ni dugmadi za fokus.</translation>
    </message>
    <message>
        <source>Savet je za kartu iz vase ruke: fokus nije na njoj.</source>
        <translation>Savet je za kartu iz vaše ruke: fokus nije na njoj.</translation>
    </message>
    <message>
        <source>Deljenje jos nije moguce: ruke nisu prazne.</source>
        <translation>Deljenje još nije moguće: ruke nisu prazne.</translation>
    </message>
    <message>
        <source>Masina nema karata u ruci.</source>
        <translation>Mašina nema karata u ruci.</translation>
    </message>
    <message>
        <source>Karte masine: %1.</source>
        <translation>Karte mašine: %1.</translation>
    </message>
    <message>
        <source>Dugmeta Otvori karte nema na stolu.</source>
        <translation>Dugmeta Otvori karte nema na stolu.</translation>
    </message>
    <message>
        <source>Nema izabranih karata.</source>
        <translation>Nema izabranih karata.</translation>
    </message>
    <message>
        <source>Izbor ponisten.</source>
        <translation>Izbor poništen.</translation>
    </message>
    <message>
        <source>Igra jos nije pocela. Novu igru pocinje Nova Igra.</source>
        <translation>Igra još nije počela. Novu igru počinje Nova igra.</translation>
    </message>
    <message>
        <source>Igra je zavrsena. Novu igru pocinje Nova Igra.</source>
        <translation>Igra je završena. Novu igru počinje Nova igra.</translation>
    </message>
    <message>
        <source>Ruke su prazne, P deli.</source>
        <translation>Ruke su prazne, P deli.</translation>
    </message>
    <message>
        <source>Na potezu je %1.</source>
        <translation>Na potezu je %1.</translation>
    </message>
    <message>
        <source>Ruka je prazna.</source>
        <translation>Ruka je prazna.</translation>
    </message>
    <message>
        <source>Ruka, %1: %2.</source>
        <translation>Ruka, %1: %2.</translation>
    </message>
    <message>
        <source>Sto je prazan.</source>
        <translation>Sto je prazan.</translation>
    </message>
    <message>
        <source>masina je nosi</source>
        <translation>mašina je nosi</translation>
    </message>
    <message>
        <source>izabrana</source>
        <translation>izabrana</translation>
    </message>
    <message>
        <source>Sto, %1.</source>
        <translation>Sto, %1.</translation>
    </message>
    <message>
        <source>Na stolu nema karte %1.</source>
        <translation>Na stolu nema karte %1.</translation>
    </message>
    <message>
        <source>nije izabrana</source>
        <translation>nije izabrana</translation>
    </message>
</context>
<context>
    <name>zemrik::TableWindow</name>
    <message>
        <source>Podeli</source>
        <translation>Podeli</translation>
    </message>
    <message>
        <source>Otvori karte</source>
        <translation>Otvori karte</translation>
    </message>
</context>
<context>
    <name>zemrik::TextLinks</name>
    <message>
        <source>Odeljak: %1.</source>
        <translation>Odeljak: %1.</translation>
    </message>
</context>
<context>
    <name>zemrik::ToolbarWindow</name>
    <message>
        <source>Nova Igra</source>
        <translation>Nova igra</translation>
    </message>
    <message>
        <source>Kliknuti ovde za pocetak nove igre</source>
        <translation>Kliknuti ovde za početak nove igre</translation>
    </message>
    <message>
        <source>Pozadina....</source>
        <translation>Pozadina....</translation>
    </message>
    <message>
        <source>Promena pozadine</source>
        <translation>Promena pozadine</translation>
    </message>
    <message>
        <source>Pomoc</source>
        <translation>Pomoć</translation>
    </message>
    <message>
        <source>O programu...</source>
        <translation>O programu...</translation>
    </message>
    <message>
        <source>O programu i autorima</source>
        <translation>O programu i autorima</translation>
    </message>
    <message>
        <source>Izlaz</source>
        <translation>Izlaz</translation>
    </message>
    <message>
        <source>Izlaz iz igre</source>
        <translation>Izlaz iz igre</translation>
    </message>
    <message>
        <source>Odnesene karte</source>
        <translation>Odnesene karte</translation>
    </message>
    <message>
        <source>Rezultat</source>
        <translation>Rezultat</translation>
    </message>
    <message>
        <source>Poslednja ruka</source>
        <translation>Poslednja ruka</translation>
    </message>
    <message>
        <source>Geniji ne gledaju odnesene karte!!!!</source>
        <translation>Geniji ne gledaju odnesene karte!!!!</translation>
    </message>
</context>
</TS>
