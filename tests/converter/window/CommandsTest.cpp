// The menu commands of the window: copy, save, exit, help, about, and the error box.
#include "tests/converter/window/Fixtures.h"

#include "converter/controls/ListBox.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTest>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

using MainWindowCommands = WindowTest;

// ErrorBoxText looks at the last character only and adds "." when its code is greater than that of
// "." (U+002E). So "/" (U+002F) and the full-width "！" (U+FF01) get one, while "!" (U+0021), a
// space, a line feed and "." itself do not. An empty message stays empty.
TEST(StandardErrorBox, FullStopOnlyAfterCharactersThatSortAfterIt)
{
    const struct {
        QString Message;
        QString Shown;
    } cases[] = {
        {QString(), QString()},
        {QStringLiteral("Floating point overflow"), QStringLiteral("Floating point overflow.")},
        {QStringLiteral("done."), QStringLiteral("done.")},
        {QStringLiteral("a-"), QStringLiteral("a-")},           // '-' sorts before '.'
        {QStringLiteral("a!"), QStringLiteral("a!")},
        {QStringLiteral("a "), QStringLiteral("a ")},
        {QStringLiteral("a/"), QStringLiteral("a/.")},          // '/' sorts right after '.'
        {QStringLiteral("Line: 3\n"), QStringLiteral("Line: 3\n")},
        {QStringLiteral("检查！"), QStringLiteral("检查！.")},
        {QStringLiteral("'x' is not a valid floating point value"),
         QStringLiteral("'x' is not a valid floating point value.")},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ErrorBoxText(c.Message), c.Shown) << c.Message.toStdString();
}

// HandleEvent must catch what the handler throws, show it in a box and return, so that the next
// event still runs. The caption comes from the application title set here.
TEST(StandardErrorBox, HandledEventsShowTheStandardBoxAndGoOn)
{
    BoxRecorder recorder;
    SetApplicationTitle(QStringLiteral("标题"));
    bool after = false;
    HandleEvent(nullptr, [] { throw EOverflow(QStringLiteral("Floating point overflow")); });
    HandleEvent(nullptr, [] { throw std::runtime_error("not ours"); });
    HandleEvent(nullptr, [&] { after = true; });
    EXPECT_TRUE(after);
    ASSERT_EQ(recorder.Boxes.size(), 2u);
    EXPECT_EQ(recorder.Boxes[0].Caption, QStringLiteral("标题"));
    EXPECT_EQ(recorder.Boxes[0].Text, QStringLiteral("Floating point overflow."));
    EXPECT_EQ(recorder.Boxes[0].Icon, TBoxIcon::Stop);
    EXPECT_EQ(recorder.Boxes[0].Buttons, TBoxButtons::Ok);
    // An exception from outside the program's own classes still gets a box, but its what() text is
    // not shown.
    EXPECT_EQ(recorder.Boxes[1].Text, QString());
}

TEST_F(MainWindowCommands, CopyPutsTheHighlightedResultLineOnTheClipboard)
{
    TfmMain &w = Start(MassAndLength());
    QClipboard *clipboard = QGuiApplication::clipboard();
    // The old text tells the two outcomes apart: a copy without a highlighted row empties the
    // clipboard and does not leave it as it was.
    clipboard->setText(QStringLiteral("旧内容"));
    w.C1->trigger();
    EXPECT_EQ(clipboard->text(), QString());

    ClickRow(w.ConvResults, 1);
    w.C1->trigger();
    EXPECT_EQ(clipboard->text(), QStringLiteral("1000  克"));

    // A recomputation removes the highlight, so the next copy leaves the clipboard empty.
    Type(QStringLiteral("3"));
    w.C1->trigger();
    EXPECT_EQ(clipboard->text(), QString());
}

TEST_F(MainWindowCommands, ExitClosesAndWritesNothing)
{
    TfmMain &w = Start(MassAndLength());
    const QByteArray before = Dir.Bytes();
    // The catalogue in memory now differs from the file, so a save on exit or on destruction would
    // change the bytes compared below.
    w.Manager()->UnitTypes[0]->SetName(QStringLiteral("改名"));
    w.Manager()->UnitTypes.takeAt(2);
    w.Exit->trigger();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(Dir.Bytes(), before);
    EXPECT_TRUE(Recorder.Boxes.empty());
    // w refers to the window destroyed here and must not be used after this line.
    Window.reset();   // destroying the window asks and writes nothing either
    EXPECT_EQ(Dir.Bytes(), before);
    EXPECT_TRUE(Recorder.Boxes.empty());
}

TEST_F(MainWindowCommands, SaveWritesTheCatalogueBesideTheProgram)
{
    TfmMain &w = Start(nullptr);
    EXPECT_FALSE(QFile::exists(Dir.CataloguePath()));
    // The groups go straight into the manager without refreshing the window, so what is saved
    // comes from the manager and not from the lists on screen.
    w.Manager()->UnitTypes = std::move(MassAndLength()->UnitTypes);
    w.Manager()->IsAtTop = true;
    w.Save->trigger();

    TManager read;
    read.LoadFromFile(Dir.CataloguePath());
    // Three groups come back although one of them is hidden: Visible is stored as a flag and does
    // not keep a group out of the file.
    ASSERT_EQ(read.UnitTypes.size(), 3u);
    EXPECT_EQ(read.UnitTypes[2]->Name(), QStringLiteral("长度"));
    EXPECT_EQ(read.UnitTypes[0]->Units[1]->Dynameter, 1000);
    EXPECT_FALSE(read.UnitTypes[1]->Visible);
    EXPECT_TRUE(read.IsAtTop);
    EXPECT_EQ(Recorder.Boxes.size(), 1u);   // only the missing-file warning at start
}

TEST_F(MainWindowCommands, AFailedSaveShowsTheErrorBoxAndTheWindowGoesOn)
{
    TfmMain &w = Start(nullptr);
    const QByteArray path = QFile::encodeName(Dir.CataloguePath());
    const QByteArray fifo = path + ".fifo";
    // Each case puts something at the catalogue path that a save can't write to as a file. Opening
    // a FIFO for writing normally blocks until a reader appears, so a save that just opened the
    // path would hang in the second case.
    const struct {
        const char *What;
        std::function<bool()> Make;
        std::function<bool()> Unchanged;
    } cases[] = {
        {"a folder", [&] { return QDir(Dir.Folder()).mkdir(QStringLiteral("Unit.XML")); },
         [&] { return QFileInfo(Dir.CataloguePath()).isDir() && QDir(Dir.Folder()).rmdir(QStringLiteral("Unit.XML")); }},
        {"a link to a FIFO", [&] { return mkfifo(fifo.constData(), 0600) == 0 && symlink("Unit.XML.fifo", path.constData()) == 0; },
         [&] {
             struct stat status {};
             // stat follows the link, so S_ISFIFO holds only while the link still leads to the
             // FIFO. The unlink calls come after that check and clear the folder for the next
             // case.
             return stat(path.constData(), &status) == 0 && S_ISFIFO(status.st_mode) && unlink(path.constData()) == 0 &&
                    unlink(fifo.constData()) == 0;
         }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.What);
        // Drops the missing-file warning from the start, or the box of the previous case, so that
        // the save alone is counted.
        Recorder.Boxes.clear();
        ASSERT_TRUE(c.Make());   // nothing can replace either
        w.Save->trigger();
        ASSERT_EQ(Recorder.Boxes.size(), 1u);
        EXPECT_EQ(Recorder.Boxes[0].Caption, QStringLiteral("Velmora单位换算器 1.0"));
        EXPECT_EQ(Recorder.Boxes[0].Icon, TBoxIcon::Stop);
        const QString names = QStringLiteral("Cannot write file ") + Dir.CataloguePath() + QStringLiteral(": ");
        EXPECT_TRUE(Recorder.Boxes[0].Text.startsWith(names)) << Recorder.Boxes[0].Text.toStdString();
        EXPECT_GT(Recorder.Boxes[0].Text.size(), names.size());   // and says why
        EXPECT_TRUE(c.Unchanged());
        // Unchanged has removed the obstacle, so an entry still listed would be a leftover of the
        // failed save. QDir::System is needed for the list to include FIFOs and broken links.
        EXPECT_EQ(QDir(Dir.Folder()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot), QStringList());
        EXPECT_TRUE(w.isVisible());
    }
}

TEST_F(MainWindowCommands, HelpOpensTheHelpFileBesideTheProgram)
{
    TfmMain &w = Start(MassAndLength());
    w.Help->trigger();
    // The opened path is recorded as the folder plus the file name. Folder() therefore has to end
    // with a separator.
    EXPECT_EQ(Opened.Paths, QStringList{Dir.Folder() + QStringLiteral("help.chm")});
    // Qt lets a window's shortcuts fire only while that window is active, so it is activated
    // before F1 is sent.
    QApplication::setActiveWindow(&w);
    QTest::keyClick(&w, Qt::Key_F1);
    EXPECT_EQ(Opened.Paths.size(), 2);
    EXPECT_TRUE(Recorder.Boxes.empty());   // a missing help file is not reported
}

TEST_F(MainWindowCommands, AboutShowsFiveLines)
{
    TfmMain &w = Start(MassAndLength());
    w.About->trigger();
    ASSERT_EQ(Recorder.Boxes.size(), 1u);
    const TBoxRequest &box = Recorder.Boxes[0];
    EXPECT_EQ(box.Caption, QStringLiteral("关于单位换算器"));
    EXPECT_EQ(box.Icon, TBoxIcon::Information);
    EXPECT_EQ(box.Buttons, TBoxButtons::Ok);
    EXPECT_EQ(box.Owner, &w);
    // Five parts mean exactly four line feeds and none after the last line.
    const QStringList lines = box.Text.split(u'\n');
    ASSERT_EQ(lines.size(), 5);
    EXPECT_FALSE(box.Text.contains(u'\r'));
    EXPECT_TRUE(lines[0].contains(QStringLiteral("Velmora")));
    EXPECT_EQ(lines[1], QStringLiteral("    版本：1.0.0.0"));
    EXPECT_TRUE(lines[2].startsWith(QStringLiteral("支持网站：")));
    EXPECT_TRUE(lines[3].startsWith(QStringLiteral("电子邮件：")));
    EXPECT_TRUE(lines[4].startsWith(QStringLiteral("联系电话：")));
}
