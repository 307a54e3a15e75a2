// A game played through the real windows: the toolbar, the new-game dialog,
// the table, the score sheet and the side windows, clicked as a person would.

#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

#include "ui/art/card_art.h"
#include "ui_harness.h"

using namespace zemrik;
using namespace zemrik::testing;

namespace {

constexpr CardId Card(int rank, Suit suit) { return MakeCardId(rank, suit); }

QImage Image(const QLabel* label) { return label->pixmap().toImage(); }
bool ShowsCard(const QLabel* label) { return !label->pixmap().isNull(); }
bool ShowsFace(const QLabel* label, CardId id, FaceDesign design = FaceDesign::Spil1) {
  return Image(label) == CardArt::shared().face(id, design, label->devicePixelRatioF()).toImage();
}

}  // namespace

class GameWindowsTest : public QObject {
  Q_OBJECT

 private slots:
  void newGameDialogOkAndCancel();
  void dealSelectCaptureRefuseLayDown();
  void machineAnnouncesThenTakesItsCapture();
  void wholeDealEndsWithPodeliEnabled();
  void endOfPassAndWinnerMessages();
  void nameDialogTakesEnterAndEightCharacters();
  void sideWindowsToggleDockAndClose();
  void closeWarningsAndRevealButton();
  void messagesAreModalBoxesCaptionedWithTheTitle();
  void hoverColoursAndTheUsersDecimalSeparator();
  void cardsBeyondTheEighthAreShownAndSelectable();
  void majstorIsTheFifthLevelAndMovesOffTheWindowThread();
  void aNewGameDropsWhatMajstorIsThinking();
};

void GameWindowsTest::newGameDialogOkAndCancel() {
  Harness h;
  QVERIFY(!h.table()->isVisible());
  QVERIFY(!h.toolbar()->toggle(6)->isEnabled());
  QCOMPARE(h.toolbar()->windowTitle(), QString("RV Zemrik"));

  // "Odustani": nothing starts, but the dialog keeps what was changed.
  h.newGame([](NewGameDialog* d) {
    QCOMPARE(d->windowTitle(), QString("Zemrik te pita"));
    QCOMPARE(d->findChild<QLabel*>("Label1")->text(), QString("Ko igra prvi ?"));
    QVERIFY(d->radio(1)->isChecked());
    QVERIFY(d->radio(5)->isChecked());
    QCOMPARE(d->paceLabel()->text(), QString("1"));
    QTest::mouseClick(d->radio(3), Qt::LeftButton);
    QTest::mouseClick(d->radio(2), Qt::LeftButton);
  }, false);
  QVERIFY(!h.table()->isVisible());
  QVERIFY(!h.model().CurrentTurn.has_value());

  h.newGame([](NewGameDialog* d) {
    QVERIFY(d->radio(3)->isChecked());
    QVERIFY(d->radio(2)->isChecked());
    // Two clicks on the preview return to the first design.
    const QImage first = Image(d->preview());
    QTest::mouseClick(d->preview(), Qt::LeftButton);
    QVERIFY(d->radio(8)->isChecked());
    QVERIFY(Image(d->preview()) != first);
    QTest::mouseClick(d->preview(), Qt::LeftButton);
    QVERIFY(d->radio(7)->isChecked());
    d->trackBar()->setValue(1275);
    // In the player's own separator, whatever the locale the tests run in.
    QCOMPARE(d->paceLabel()->text(), "1" + QLocale().decimalPoint() + "2");
  });
  QVERIFY(h.table()->isVisible());
  QCOMPARE(h.table()->windowTitle(), QString("Zemrik"));
  QCOMPARE(h.model().CurrentTurn, Side::Machina);
  QCOMPARE(h.model().MaskList.size(), std::size_t{36});
  QCOMPARE(h.engine().timer1Interval(), 1275);
  QVERIFY(h.toolbar()->toggle(6)->isEnabled());
  auto* label1 = h.table()->findChild<QLabel*>("Label1");
  QVERIFY(label1->isVisible());
  QVERIFY(label1->isEnabled());
  QCOMPARE(label1->text(), QString("Podeli"));
  // The next showing reads the pace with all its decimals.
  h.newGame([](NewGameDialog* d) { QCOMPARE(d->paceLabel()->text(), "1" + QLocale().decimalPoint() + "275"); },
            false);
}

void GameWindowsTest::dealSelectCaptureRefuseLayDown() {
  Harness h;
  h.newGame();
  QTest::mouseClick(h.table()->findChild<QLabel*>("Label1"), Qt::LeftButton);
  QCOMPARE(h.table()->windowTitle(), QString("Zemrik - deljenje: 1"));
  QVERIFY(!h.table()->findChild<QLabel*>("Label1")->isEnabled());
  for (int k = 1; k <= 6; ++k) QVERIFY(ShowsCard(h.table()->humanSlot(k)));
  QVERIFY(ShowsCard(h.table()->tableSlot(4)));
  QVERIFY(!ShowsCard(h.table()->tableSlot(5)));
  QCOMPARE(h.table()->tableSlot(1)->cursor().shape(), Qt::PointingHandCursor);
  QCOMPARE(h.table()->tableSlot(5)->cursor().shape(), Qt::ArrowCursor);

  h.setDeal({Card(5, Suit::Hearts), Card(3, Suit::Spades), Card(13, Suit::Clubs), Card(12, Suit::Diamonds)},
          {Card(2, Suit::Hearts), Card(2, Suit::Spades), Card(2, Suit::Clubs), Card(4, Suit::Spades),
           Card(4, Suit::Hearts), Card(4, Suit::Clubs)},
          {Card(8, Suit::Diamonds), Card(9, Suit::Diamonds), Card(6, Suit::Diamonds),
           Card(7, Suit::Diamonds), Card(10, Suit::Diamonds), Card(11, Suit::Diamonds)});
  QVERIFY(ShowsFace(h.table()->humanSlot(1), Card(8, Suit::Diamonds)));

  // Any mouse button selects; the marker frame turns yellow.
  QTest::mouseClick(h.table()->tableSlot(1), Qt::RightButton);
  QTest::mouseClick(h.table()->tableSlot(2), Qt::MiddleButton);
  QVERIFY(h.markerIsYellow(1));
  QVERIFY(h.markerIsYellow(2));
  QVERIFY(!h.markerIsYellow(3));

  // A 9 cannot take 5 + 3: the selection is cleared, the card stays.
  QTest::mouseClick(h.table()->humanSlot(2), Qt::LeftButton);
  QVERIFY(!h.markerIsYellow(1));
  QVERIFY(!h.markerIsYellow(2));
  QCOMPARE(h.table()->humanSlot(2)->pos(), QPoint(72, 332));
  QVERIFY(h.messages.isEmpty());

  // An 8 takes them.
  QTest::mouseClick(h.table()->tableSlot(1), Qt::LeftButton);
  QTest::mouseClick(h.table()->tableSlot(2), Qt::LeftButton);
  QTest::mouseClick(h.table()->humanSlot(1), Qt::LeftButton);
  QVERIFY(!ShowsCard(h.table()->tableSlot(1)));
  QVERIFY(!ShowsCard(h.table()->tableSlot(2)));
  QCOMPARE(h.table()->humanSlot(1)->pos(), QPoint(520, 444));
  QCOMPARE(h.d().pileWindow()->windowTitle(), QString("Odnesene karte : 3"));
  QVERIFY(ShowsFace(static_cast<QLabel*>(h.d().pileWindow()->place(3)), Card(8, Suit::Diamonds)));
  QCOMPARE(h.d().scoreWindow()->rowLabel(Side::Covek, 1)->text(), QString("0"));
  QCOMPARE(h.d().scoreWindow()->totalLabel(Side::Covek)->text(), QString("0"));
  // Meanwhile a click does nothing: it is the machine's turn.
  QTest::mouseClick(h.table()->humanSlot(3), Qt::LeftButton);
  QCOMPARE(h.table()->humanSlot(3)->pos(), QPoint(112, 327));

  // The machine lays down (its twos and fours take nothing), then the human
  // lays the 6 on the first free slot.
  QTRY_COMPARE_WITH_TIMEOUT(h.model().CurrentTurn, std::optional<Side>(Side::Covek), 3000);
  QVERIFY(ShowsCard(h.table()->tableSlot(1)));
  QTest::mouseClick(h.table()->humanSlot(3), Qt::LeftButton);
  QVERIFY(ShowsFace(h.table()->tableSlot(2), Card(6, Suit::Diamonds)));
}

void GameWindowsTest::machineAnnouncesThenTakesItsCapture() {
  Harness h;
  h.newGame([](NewGameDialog* d) { d->trackBar()->setValue(500); });
  QTest::mouseClick(h.table()->findChild<QLabel*>("Label1"), Qt::LeftButton);
  h.setDeal({Card(7, Suit::Clubs), Card(10, Suit::Spades), Card(10, Suit::Hearts), Card(10, Suit::Clubs)},
          {Card(7, Suit::Hearts), Card(2, Suit::Spades), Card(2, Suit::Clubs), Card(2, Suit::Hearts),
           Card(3, Suit::Spades), Card(3, Suit::Clubs)},
          {Card(2, Suit::Diamonds), Card(9, Suit::Diamonds), Card(6, Suit::Diamonds),
           Card(7, Suit::Diamonds), Card(5, Suit::Diamonds), Card(11, Suit::Diamonds)});
  h.toolbar()->toggle(8)->click();
  QVERIFY(h.d().lastTrickWindow()->isVisible());

  QTest::mouseClick(h.table()->humanSlot(6), Qt::LeftButton);  // the jack, laid down
  QVERIFY(ShowsFace(h.table()->tableSlot(5), Card(11, Suit::Diamonds)));
  // The announcement: yellow frame, the playing card face up.
  QTRY_VERIFY_WITH_TIMEOUT(h.markerIsYellow(1), 2000);
  QVERIFY(ShowsFace(h.table()->machineSlot(1), Card(7, Suit::Hearts)));
  QVERIFY(ShowsCard(h.table()->tableSlot(1)));
  // Carried out after the pace.
  QTRY_VERIFY_WITH_TIMEOUT(!ShowsCard(h.table()->tableSlot(1)), 2000);
  QVERIFY(!h.markerIsYellow(1));
  QCOMPARE(h.table()->machineSlot(1)->pos(), QPoint(520, 444));
  auto place = [&](int n) { return static_cast<QLabel*>(h.d().lastTrickWindow()->place(n)); };
  QVERIFY(ShowsFace(place(1), Card(7, Suit::Clubs)));
  QVERIFY(ShowsFace(place(2), Card(7, Suit::Hearts)));
  QVERIFY(!ShowsCard(place(3)));
  QCOMPARE(h.model().CurrentTurn, std::optional<Side>(Side::Covek));
}

void GameWindowsTest::wholeDealEndsWithPodeliEnabled() {
  Harness h;
  h.newGame([](NewGameDialog* d) {
    QTest::mouseClick(d->radio(2), Qt::LeftButton);  // the machine leads
    d->trackBar()->setValue(500);
  });
  auto* label1 = h.table()->findChild<QLabel*>("Label1");
  QTest::mouseClick(label1, Qt::LeftButton);
  QElapsedTimer clock;
  clock.start();
  while (!label1->isEnabled() && clock.elapsed() < 15000) {
    if (h.model().CurrentTurn == Side::Covek && !h.engine().machinePending()) {
      for (int k = 1; k <= 6; ++k) {
        if (h.table()->humanSlot(k)->pos() != QPoint(520, 444)) {
          QTest::mouseClick(h.table()->humanSlot(k), Qt::LeftButton);
          break;
        }
      }
    }
    QTest::qWait(20);
  }
  QVERIFY(label1->isEnabled());
  for (int k = 1; k <= 6; ++k) {
    QCOMPARE(h.table()->humanSlot(k)->pos(), QPoint(520, 444));
    QCOMPARE(h.table()->machineSlot(k)->pos(), QPoint(520, 444));
  }
  QCOMPARE(h.table()->windowTitle(), QString("Zemrik - deljenje: 1"));
  QTest::mouseClick(h.table()->findChild<QLabel*>("Spil2"), Qt::LeftButton);
  QCOMPARE(h.table()->windowTitle(), QString("Zemrik - deljenje: 2"));
}

void GameWindowsTest::endOfPassAndWinnerMessages() {
  Harness h;
  h.newGame();
  QTest::mouseClick(h.table()->findChild<QLabel*>("Label1"), Qt::LeftButton);
  // Cards without points everywhere, so that the settlement is known.
  h.setDeal({Card(5, Suit::Hearts), Card(3, Suit::Spades), Card(2, Suit::Diamonds), Card(4, Suit::Clubs)},
          {Card(2, Suit::Hearts), Card(2, Suit::Spades), Card(3, Suit::Clubs), Card(4, Suit::Spades),
           Card(4, Suit::Hearts), Card(3, Suit::Hearts)},
          {Card(6, Suit::Diamonds), Card(9, Suit::Diamonds), Card(6, Suit::Spades),
           Card(7, Suit::Diamonds), Card(5, Suit::Diamonds), Card(8, Suit::Diamonds)});
  // The last move of the fourth deal: one human card left.
  h.model().DealNumber = 4;
  for (int k = 1; k <= 6; ++k) h.model().ParkHandSlot(Side::Machina, k);
  for (int k = 2; k <= 6; ++k) h.model().ParkHandSlot(Side::Covek, k);
  h.model().deckVisible = false;
  h.model().label1Visible = false;
  h.d().session().notifyChanged();
  QTest::mouseClick(h.table()->humanSlot(1), Qt::LeftButton);
  QCOMPARE(h.messages, QStringList{"Talon nosi Masina !"});
  QCOMPARE(h.table()->windowTitle(), QString("Zemrik"));
  auto* label1 = h.table()->findChild<QLabel*>("Label1");
  QVERIFY(label1->isVisible() && label1->isEnabled());
  QVERIFY(h.table()->findChild<QLabel*>("Spil2")->isVisible());
  // 26 cards or fewer for the human: 3 to the machine, and a rest of 0.
  QCOMPARE(h.d().scoreWindow()->totalLabel(Side::Machina)->text(), QString("3"));
  QCOMPARE(h.d().scoreWindow()->rowLabel(Side::Machina, 1)->text(), QString("3"));
  QCOMPARE(h.d().scoreWindow()->totalLabel(Side::Covek)->text(), QString());
  QCOMPARE(h.d().pileWindow()->windowTitle(), QString("Odnesene karte"));
  QCOMPARE(h.model().PassNumber, 2);

  // One more pass settled with the machine close to the end: it wins.
  h.messages.clear();
  h.engine().mutableSheet().AddToPassRow(Side::Machina, 2, 98);
  h.engine().mutableSheet().AddToTotal(Side::Machina, 98);
  QTest::mouseClick(label1, Qt::LeftButton);
  h.model().DealNumber = 4;
  for (int k = 1; k <= 6; ++k) h.model().ParkHandSlot(Side::Machina, k);
  for (int k = 2; k <= 6; ++k) h.model().ParkHandSlot(Side::Covek, k);
  h.model().CurrentTurn = Side::Covek;
  h.d().session().notifyChanged();
  QTest::mouseClick(h.table()->humanSlot(1), Qt::LeftButton);
  QVERIFY(h.messages.size() >= 2);
  QCOMPARE(h.messages.last(), QString("Pobednik je Masina !"));
  QVERIFY(!label1->isVisible());
  QVERIFY(!h.table()->findChild<QLabel*>("Spil1")->isVisible());
  // The next question is a new game's.
  h.newGame([](NewGameDialog* d) {
    QCOMPARE(d->findChild<QLabel*>("Label1")->text(), QString("Nova igra ?"));
  }, false);
}

void GameWindowsTest::nameDialogTakesEnterAndEightCharacters() {
  Harness h;
  h.newGame();
  h.toolbar()->toggle(7)->click();
  ScoreWindow* sheet = h.d().scoreWindow();
  QVERIFY(sheet->isVisible());
  QCOMPARE(sheet->nameLabel(Side::Covek)->toolTip(), QString("Klikni za unos imena!"));
  NameDialog* dialog = h.d().nameDialog();
  QTimer::singleShot(0, dialog, [dialog] {
    QCOMPARE(dialog->windowTitle(), QString("Upis imena"));
    QTest::keyClicks(dialog->edit(), "Aleksandar");
    QCOMPARE(dialog->edit()->text(), QString("Aleksand"));
    QTest::keyClick(dialog->edit(), Qt::Key_Escape);  // not a way out
    QVERIFY(dialog->isVisible());
    QTest::keyClick(dialog->edit(), Qt::Key_Return);
  });
  QTest::mouseClick(sheet->nameLabel(Side::Covek), Qt::LeftButton);
  QCOMPARE(sheet->nameLabel(Side::Covek)->text(), QString("Aleksand"));

  // The field starts empty; Enter on it leaves an empty name.
  QTimer::singleShot(0, dialog, [dialog] {
    QVERIFY(dialog->edit()->text().isEmpty());
    QTest::keyClick(dialog->edit(), Qt::Key_Enter);
  });
  QTest::mouseClick(sheet->nameLabel(Side::Machina), Qt::LeftButton);
  QCOMPARE(sheet->nameLabel(Side::Machina)->text(), QString());
  QCOMPARE(h.engine().sheet().Name(Side::Covek), std::string("Aleksand"));
}

void GameWindowsTest::sideWindowsToggleDockAndClose() {
  Harness h;
  h.newGame();
  TableWindow* table = h.table();
  PileWindow* pile = h.d().pileWindow();
  ScoreWindow* sheet = h.d().scoreWindow();
  // Where the offscreen screen (800 x 600) has room for both docked windows
  // beside the table, before and after the drag below.
  table->move(200, 100);

  h.toolbar()->toggle(6)->click();
  QVERIFY(pile->isVisible());
  QVERIFY(h.toolbar()->checkBox1()->isChecked());
  QVERIFY(!h.toolbar()->checkBox1()->isVisible());
  QCOMPARE(pile->frameGeometry().right() + 1 + 2, table->frameGeometry().left());
  QCOMPARE(pile->frameGeometry().top(), table->frameGeometry().top());
  h.toolbar()->toggle(6)->click();
  QVERIFY(!pile->isVisible());

  h.toolbar()->toggle(7)->click();
  QVERIFY(sheet->isVisible());
  QCOMPARE(sheet->frameGeometry().left(), table->frameGeometry().right() + 1 + 2);

  // Dragging the table window brings the sheet along.
  table->move(table->pos() + QPoint(-40, 30));
  QTRY_COMPARE(sheet->frameGeometry().left(), table->frameGeometry().right() + 1 + 2);
  QCOMPARE(sheet->frameGeometry().top(), table->frameGeometry().top());

  // Its own close box puts the toggle up; a click opens it again.
  sheet->close();
  QVERIFY(!h.toolbar()->toggle(7)->isChecked());
  QVERIFY(!h.toolbar()->checkBox2()->isChecked());
  h.toolbar()->toggle(7)->click();
  QVERIFY(sheet->isVisible());

  h.toolbar()->toggle(8)->click();
  LastTrickWindow* last = h.d().lastTrickWindow();
  QVERIFY(last->isVisible());
  QCOMPARE(last->windowTitle(), QString("Poslednja ruka"));
  QCOMPARE(last->frameGeometry().top(), sheet->frameGeometry().bottom() + 1 + 2);
  last->close();
  QVERIFY(!h.toolbar()->toggle(8)->isChecked());

  // A genius does not look at captured cards, but may open the window.
  h.newGame([](NewGameDialog* d) { QTest::mouseClick(d->radio(6), Qt::LeftButton); });
  h.toolbar()->toggle(6)->click();
  QCOMPARE(h.messages, QStringList{"Geniji ne gledaju odnesene karte!!!!"});
  QVERIFY(pile->isVisible());
  h.toolbar()->toggle(6)->click();
  QCOMPARE(h.messages.size(), 1);
}

void GameWindowsTest::closeWarningsAndRevealButton() {
  Harness h;
  h.newGame();
  auto* reveal = h.table()->findChild<QPushButton*>("Button2");
  QCOMPARE(reveal->pos(), QPoint(312, 465));
  for (int i = 0; i < 5; ++i) QVERIFY(!h.table()->close());
  QVERIFY(h.table()->isVisible());
  QCOMPARE(h.messages, (QStringList{"Za izlaz iz igre koristiti taster IZLAZ",
                                    "Kombinacija ALT + F4 nije predvidjena!", "Samo probaj jos jednom!",
                                    "Poslednja opomena !", "Varanje omoguceno !"}));
  QCOMPARE(reveal->pos(), QPoint(312, 384));
  QCOMPARE(reveal->text(), QString("Otvori karte"));

  QTest::mouseClick(h.table()->findChild<QLabel*>("Label1"), Qt::LeftButton);
  const QImage back = Image(h.table()->machineSlot(1));
  QVERIFY(!back.isNull() || h.engine().cardBack() == 0);
  QTest::mouseClick(reveal, Qt::LeftButton);
  for (int k = 1; k <= 6; ++k) {
    const DeckPosition p = h.model().hand(Side::Machina, k).card;
    QVERIFY(ShowsFace(h.table()->machineSlot(k), h.model().catalogue[p].CardId));
  }
}

void GameWindowsTest::messagesAreModalBoxesCaptionedWithTheTitle() {
  Harness h;
  h.d().setMessageSink({});
  h.newGame();
  QString title;
  QString text;
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    QVERIFY(box);
    title = box->windowTitle();
    text = box->text();
    // Over the window whose event it answers.
    QCOMPARE(box->parentWidget(), h.table());
    QCOMPARE(box->buttons().size(), 1);
    box->button(QMessageBox::Ok)->click();
  });
  h.table()->close();
  QCOMPARE(title, QString("RV Zemrik"));
  QCOMPARE(text, QString("Za izlaz iz igre koristiti taster IZLAZ"));
}

void GameWindowsTest::hoverColoursAndTheUsersDecimalSeparator() {
  Harness h;
  QVERIFY(QTest::qWaitForWindowExposed(h.toolbar()));
  // The mouse over a large button turns its caption yellow and the others navy;
  // the free area turns them all navy.
  QTest::mouseMove(h.toolbar()->button(3));
  QTRY_VERIFY(h.toolbar()->button(3)->hot());
  QVERIFY(!h.toolbar()->button(1)->hot());
  QTest::mouseMove(h.toolbar()->button(1));
  QTRY_VERIFY(h.toolbar()->button(1)->hot());
  QVERIFY(!h.toolbar()->button(3)->hot());
  QTest::mouseMove(h.toolbar(), QPoint(450, 65));
  QTRY_VERIFY(!h.toolbar()->button(1)->hot());

  const QLocale before;
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  h.newGame([](NewGameDialog* d) {
    d->trackBar()->setValue(1500);
    QCOMPARE(d->paceLabel()->text(), QString("1,5"));
  }, false);
  h.newGame([](NewGameDialog* d) { QCOMPARE(d->paceLabel()->text(), QString("1,5")); }, false);
  QLocale::setDefault(before);
}

void GameWindowsTest::cardsBeyondTheEighthAreShownAndSelectable() {
  Harness h;
  h.newGame();
  QTest::mouseClick(h.table()->findChild<QLabel*>("Label1"), Qt::LeftButton);
  // Fill the table: the four dealt cards, four more laid by hand, and a
  // ninth that went beyond them.
  const std::array<CardId, 5> extra{Card(2, Suit::Clubs), Card(3, Suit::Clubs), Card(4, Suit::Clubs),
                                    Card(5, Suit::Clubs), Card(11, Suit::Hearts)};
  for (int k = 5; k <= 9; ++k) {
    h.setCard(40 + k, extra[static_cast<std::size_t>(k - 5)]);
    h.model().slot(k).card = 40 + k;
  }
  h.setCard(11, Card(11, Suit::Spades));  // covek1: a jack takes the jack
  h.d().session().notifyChanged();
  auto* ninth = h.table()->tableSlot(9);
  QVERIFY(ninth->isVisible());
  QVERIFY(ShowsFace(ninth, Card(11, Suit::Hearts)));
  QVERIFY(QRect(0, 0, TableWindow::kClientWidth, TableWindow::kClientHeight).contains(ninth->geometry()));
  QVERIFY(!h.table()->tableSlot(10)->isVisible());

  QTest::mouseClick(ninth, Qt::LeftButton);
  QVERIFY(h.markerIsYellow(9));
  QTest::mouseClick(h.table()->humanSlot(1), Qt::LeftButton);
  QVERIFY(!ninth->isVisible());
  QCOMPARE(h.d().pileWindow()->windowTitle(), QString("Odnesene karte : 2"));
}

void GameWindowsTest::majstorIsTheFifthLevelAndMovesOffTheWindowThread() {
  Harness h;
  h.newGame([](NewGameDialog* d) {
    // Below "Genije" in the level group, which grows to hold it; the four
    // designed levels keep their places, and nothing of the dialog lies
    // under another.
    auto* group = d->findChild<QWidget*>("GroupBox2");
    QCOMPARE(d->radio(9)->objectName(), QString("RadioButton9"));
    QCOMPARE(d->radio(9)->text(), QString("Majstor"));
    QCOMPARE(d->radio(9)->parentWidget(), group);
    for (int n = 3; n <= 6; ++n) QCOMPARE(d->radio(n)->pos(), QPoint(8, 21 + 24 * (n - 3)));
    QCOMPARE(d->radio(9)->pos(), QPoint(8, 117));
    QVERIFY(QRect(QPoint(), group->size()).contains(d->radio(9)->geometry()));
    QVERIFY(d->okButton()->geometry().top() >= group->geometry().bottom());
    QVERIFY(d->cancelButton()->geometry().top() >= group->geometry().bottom());
    QVERIFY(d->rect().contains(d->okButton()->geometry()));
    QVERIFY(!d->rect().intersects(d->findChild<QWidget*>("GroupBox3")->geometry()));
    QTest::mouseClick(d->radio(9), Qt::LeftButton);
    QVERIFY(!d->radio(5)->isChecked());
    QVERIFY(!d->geniusSelected());
    d->trackBar()->setValue(500);
  });
  QCOMPARE(h.engine().level(), Level::Majstor);
  QTest::mouseClick(h.table()->findChild<QLabel*>("Label1"), Qt::LeftButton);
  const TableModel& m = h.engine().model();
  // The windows are told of the game while the search is still on.
  int shownThinking = 0;
  QObject::connect(&h.d().session(), &GameSession::changed, &h.d().session(),
                   [&] { shownThinking += h.engine().machineThinking() ? 1 : 0; });
  for (int move = 0; move < 3; ++move) {
    int k = 1;
    while (!m.hand(Side::Covek, k).inPlay()) ++k;
    QTest::mouseClick(h.table()->humanSlot(k), Qt::LeftButton);
    QCOMPARE(m.CurrentTurn, Side::Machina);
    // The search runs on its own thread while the window thread goes on;
    // its move comes back, is shown and is made.
    QTRY_COMPARE_WITH_TIMEOUT(m.CurrentTurn, Side::Covek, 20000);
    QCOMPARE(m.EmptyHandSlots, 2 * (move + 1));
    QVERIFY(shownThinking > move);
  }
}

void GameWindowsTest::aNewGameDropsWhatMajstorIsThinking() {
  Harness h;
  h.newGame([](NewGameDialog* d) {
    QTest::mouseClick(d->radio(9), Qt::LeftButton);
    QTest::mouseClick(d->radio(2), Qt::LeftButton);  // the machine leads
  });
  // A search far longer than the test, so that only the new game ends it.
  h.engine().SetMajstorPlays(100000000);
  QTest::mouseClick(h.table()->findChild<QLabel*>("Label1"), Qt::LeftButton);
  QVERIFY(h.engine().machineThinking());
  QTest::qWait(100);
  h.newGame();
  QVERIFY(!h.engine().machineThinking());
  QCOMPARE(h.engine().model().DealNumber, 0);
  QTest::qWait(300);
  QVERIFY(!h.d().timers().isRunning(TimerId::Timer1));
  QVERIFY(!h.d().timers().isRunning(TimerId::Timer2));
  for (int k = 1; k <= 8; ++k) QVERIFY(!h.model().slot(k).marked);
  // The next game thinks afresh, and its move arrives.
  h.engine().SetMajstorPlays(kMajstorPlays);
  QTest::mouseClick(h.table()->findChild<QLabel*>("Label1"), Qt::LeftButton);
  QTRY_COMPARE_WITH_TIMEOUT(h.engine().model().CurrentTurn, Side::Covek, 20000);
  QCOMPARE(h.engine().model().EmptyHandSlots, 1);
}

QTEST_MAIN(GameWindowsTest)
#include "game_windows_test.moc"
