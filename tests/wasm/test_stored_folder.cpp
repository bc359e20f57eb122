// The web page's data folder: the app over files a browser store keeps, with each change handed
// over whole before the call returns, a game cut off resumed in the next visit, and a tab that
// does not hold the store keeping nothing.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bindings/StoredDataFolder.h"
#include "bindings/WebSession.h"
#include "platform/MemoryServices.h"

namespace mafia {
namespace {

// The browser's side: what it keeps, every change it was handed, and a switch that makes it
// refuse them as a full storage does.
struct Browser {
    std::map<std::string, std::string> kept;
    std::vector<std::string> changes;
    bool refusing = false;
};

class FakeStore : public BrowserStore {
public:
    explicit FakeStore(Browser& browser) : browser_(browser) {}
    std::map<std::string, std::string> Load() override { return browser_.kept; }
    bool Put(const std::string& fileName, const std::string& bytes) override {
        browser_.changes.push_back("put " + fileName);
        if (browser_.refusing) return false;
        browser_.kept[fileName] = bytes;
        return true;
    }
    bool Append(const std::string& fileName, const std::string& bytes) override {
        browser_.changes.push_back("append " + fileName);
        if (browser_.refusing || browser_.kept.count(fileName) == 0) return false;
        browser_.kept[fileName] += bytes;
        return true;
    }
    bool Rename(const std::string& from, const std::string& to) override {
        browser_.changes.push_back("rename " + from + " " + to);
        if (browser_.refusing || browser_.kept.count(from) == 0) return false;
        browser_.kept[to] = browser_.kept[from];
        browser_.kept.erase(from);
        return true;
    }

private:
    Browser& browser_;
};

class StoredFolder : public ::testing::Test {
protected:
    Browser browser;
    FakeStore store{browser};
    MemoryLog log;
};

TEST_F(StoredFolder, EveryChangeIsInTheBrowserWholeWhenTheCallReturns) {
    browser.kept["settings.txt"] = "music -3\n";
    StoredDataFolder folder(store, /*held=*/true, log);
    EXPECT_EQ(folder.Read("/settings.txt"), "music -3\n");

    ASSERT_TRUE(folder.Write("/journal.mgj", "head"));
    EXPECT_EQ(browser.kept["journal.mgj"], "head");
    ASSERT_TRUE(folder.Append("/journal.mgj", "+one"));
    ASSERT_TRUE(folder.Append("journal.mgj", "+two"));
    EXPECT_EQ(browser.kept["journal.mgj"], "head+one+two");
    ASSERT_TRUE(folder.Rename("/journal.mgj", "/last-game.mgj"));
    EXPECT_EQ(browser.kept.count("journal.mgj"), 0U);
    EXPECT_EQ(browser.kept["last-game.mgj"], "head+one+two");
    EXPECT_EQ(folder.Read("/last-game.mgj"), "head+one+two");
    EXPECT_FALSE(folder.Exists("/journal.mgj"));
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(StoredFolder, OnlyAFileThisPageWroteIsAddedToUntilItIsRenamed) {
    browser.kept["journal.mgj"] = "found";
    StoredDataFolder folder(store, /*held=*/true, log);
    // Found at the start, as a cut-off game's journal is: it is read, not continued.
    EXPECT_FALSE(folder.Append("/journal.mgj", "more"));
    EXPECT_EQ(browser.kept["journal.mgj"], "found");

    ASSERT_TRUE(folder.Write("/journal.mgj", "new"));
    ASSERT_TRUE(folder.Rename("/journal.mgj", "/last-game.mgj"));
    EXPECT_FALSE(folder.Append("/last-game.mgj", "more"));
    EXPECT_FALSE(folder.Append("/journal.mgj", "more"));
    EXPECT_EQ(browser.kept["last-game.mgj"], "new");
}

TEST_F(StoredFolder, ARefusedChangeKeepsTheOldFileAndIsLoggedOnce) {
    StoredDataFolder folder(store, /*held=*/true, log);
    ASSERT_TRUE(folder.Write("/journal.mgj", "head"));
    browser.refusing = true;
    EXPECT_FALSE(folder.Append("/journal.mgj", "+one"));
    EXPECT_FALSE(folder.Write("/settings.txt", "music 0\n"));
    EXPECT_FALSE(folder.Rename("/journal.mgj", "/last-game.mgj"));
    // What the app reads back is what the browser keeps.
    EXPECT_EQ(folder.Read("/journal.mgj"), "head");
    EXPECT_FALSE(folder.Exists("/settings.txt"));
    EXPECT_FALSE(folder.Exists("/last-game.mgj"));
    EXPECT_EQ(log.lines, std::vector<std::string>{"the browser did not keep journal.mgj"});

    browser.refusing = false;
    ASSERT_TRUE(folder.Append("/journal.mgj", "+one"));
    EXPECT_EQ(browser.kept["journal.mgj"], "head+one");
    browser.refusing = true;
    EXPECT_FALSE(folder.Write("/settings.txt", "music 0\n"));
    EXPECT_EQ(log.lines.size(), 2U) << "a new failure after a success is said again";
}

TEST_F(StoredFolder, ReadsKeepTheCapOfAFolderOnDisk) {
    browser.kept["big"] = std::string(StoredDataFolder::kMaxFileBytes + 1, 'x');
    StoredDataFolder folder(store, /*held=*/true, log);
    EXPECT_TRUE(folder.Exists("/big"));
    EXPECT_EQ(folder.Read("/big"), std::nullopt);
    EXPECT_EQ(folder.ReadUpTo("/big", StoredDataFolder::kMaxFileBytes + 1)->size(),
              StoredDataFolder::kMaxFileBytes + 1);
}

// The commands of a classic game of four, played to the Mafia's choice in the first night
// with an entry picked.
const char* const kToMidNight[] = {"seed 1",
                                   "click playButtonPressed",
                                   "click ClassicPlayButton",
                                   "type playerNumberInput 4",
                                   "type mafiaNumberInput 2",
                                   "type timeNumberInput 1",
                                   "click StartGameClassicButton",
                                   "type playerNamesList[0].playerName Ann",
                                   "click PlayerNamesDecided",
                                   "wait 0.1",
                                   "click roleBottomButton",
                                   "click roleBottomButton",
                                   "click roleBottomButton",
                                   "click roleBottomButton",
                                   "click roleBottomButton",
                                   "click roleBottomButton",
                                   "click roleBottomButton",
                                   "click roleBottomButton",
                                   "wait 7.1",
                                   "pick 2",
                                   "wait 0.5"};

bool Shows(WebSession& session, const std::string& name) {
    return session.Snapshot().find("{\"name\":\"" + name + "\"") != std::string::npos;
}

// Where the game is: the driver's state line and everything shown, the picks marked.
std::string State(WebSession& session) {
    session.TakeOutput();
    EXPECT_TRUE(session.Command("state"));
    EXPECT_TRUE(session.Command("dump"));
    return session.TakeOutput();
}

TEST(StoredSession, AGameCutOffInOneVisitIsResumedInTheNext) {
    Browser browser;
    std::string before;
    {
        WebSession first(std::make_unique<FakeStore>(browser), /*held=*/true);
        for (const char* line : kToMidNight) ASSERT_TRUE(first.Command(line)) << line;
        before = State(first);
        // The tab is closed here with nothing more said: what the browser keeps is all.
    }
    ASSERT_EQ(browser.kept.count("journal.mgj"), 1U);

    WebSession second(std::make_unique<FakeStore>(browser), /*held=*/true);
    ASSERT_TRUE(Shows(second, "resumeGameButton")) << second.Snapshot();
    ASSERT_TRUE(second.Click("resumeGameButton").ok());
    EXPECT_TRUE(Shows(second, "UnPause")) << "resumed paused";
    // As the table does: on with the game, and the cover a resumed night opens under off.
    ASSERT_TRUE(second.Click("UnPause").ok());
    ASSERT_TRUE(second.Click("coverButton").ok());
    EXPECT_EQ(State(second), before);
}

TEST(StoredSession, ATabThatDoesNotHoldTheStoreReadsAndKeepsNothing) {
    Browser browser;
    {
        WebSession first(std::make_unique<FakeStore>(browser), /*held=*/true);
        for (const char* line : kToMidNight) ASSERT_TRUE(first.Command(line)) << line;
    }
    const std::map<std::string, std::string> kept = browser.kept;
    browser.changes.clear();

    WebSession other(std::make_unique<FakeStore>(browser), /*held=*/false);
    EXPECT_TRUE(Shows(other, "folderHeldOffer"));
    EXPECT_FALSE(Shows(other, "resumeGameButton"));
    ASSERT_TRUE(other.Click("folderHeldPlay").ok());
    for (const char* line : kToMidNight) ASSERT_TRUE(other.Command(line)) << line;
    EXPECT_TRUE(browser.changes.empty());
    EXPECT_EQ(browser.kept, kept);
}

}  // namespace
}  // namespace mafia
