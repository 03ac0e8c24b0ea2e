// The file-backed hive under crashes, concurrent writers, damaged files and
// folders that cannot be written.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <random>
#include <set>
#include <string>
#include <thread>

#include "settings/HiveFormat.h"
#include "settings/HiveLocation.h"
#include "settings/Registry.h"
#include "settings/RootKeys.h"
#include "settings/StoreNotice.h"
#include "tests/settings/StoreSandbox.h"

namespace nox::settings {
namespace {

constexpr const char* kKey = "Software\\Morel\\Workbenches\\Utilities\\SmallProject\\Nox";
// The root as section lines in the file spell it. ParseHive needs this long form, while the read
// and write calls take "HKCU".
constexpr const char* kRegistryRoot = "HKEY_CURRENT_USER";
// The store answers with Win32 error numbers, 0 being success, and the tests compare these exact
// values.
constexpr std::int32_t kMissing = 2;
constexpr std::int32_t kAccessDenied = 5;
constexpr std::int32_t kPathNotFound = 3;
constexpr std::int32_t kInvalidName = 123;
constexpr std::int32_t kLockViolation = 33;

// The kill loop ends at whichever limit comes first, so a slow machine makes fewer kills instead
// of running longer. Delays average 1.5 ms, so 150 kills sleep about 225 ms, and the rest of the
// budget goes to forks, waits and reads.
constexpr auto kKillTestBudget = std::chrono::milliseconds(1500);
constexpr int kMaxKills = 150;
constexpr int kMaxKillDelayMicroseconds = 3000;
constexpr int kConcurrentWrites = 150;

// Bytes come back unchanged, zero bytes included. A file that cannot be opened gives an empty
// string, the same as an empty file.
std::string ReadAll(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

// The result code is dropped, so a missing value shows up as deflt. A test therefore has to pass a
// deflt that differs from whatever the file might wrongly supply.
std::int32_t ReadNumber(const std::string& name, std::int32_t deflt = -1)
{
    Value out = std::int32_t{0};
    ReadSetting("HKCU", kKey, name, "D", deflt, out);
    return std::get<std::int32_t>(out);
}

// The names of the files in the hive's folder.
std::set<std::string> FolderEntries()
{
    std::set<std::string> names;
    // With an error_code the iterator does not throw for a missing folder: the loop ends at once
    // and the set is empty.
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(HiveFolder(), error)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

// What the store has to tell, all of it.
std::vector<StoreNotice> TakeAllNotices()
{
    // Each call hands out one notice and takes it off the store's list, so a second call right
    // after this one finds nothing.
    std::vector<StoreNotice> notices;
    while (std::optional<StoreNotice> notice = TakeStoreNotice())
        notices.push_back(*notice);
    return notices;
}

// A hive file written completely, with nothing in it that could not be read.
bool IsWholeHive(const std::string& text)
{
    // A file cut off in the middle can still parse, with the cut line counted as unread (the
    // TruncatedLastLine case below), so has_value() alone would miss a torn write.
    const std::optional<HiveDocument> hive = ParseHive(text, kRegistryRoot);
    return hive.has_value() && hive->UnreadLineCount() == 0;
}

class HiveDurabilityTest : public ::testing::Test {
protected:
    // Notices outlive a test within the process, and the tests compare the whole list, so
    // leftovers would make them fail. The sandbox member is already constructed when this body
    // runs.
    HiveDurabilityTest() { TakeAllNotices(); }  // those of earlier tests

    std::filesystem::path HiveFile() const { return HiveFilePath(*RootByName("HKCU")); }

    // Goes round the store: no lock is taken and any earlier content is replaced. The temporary
    // stream is closed at the end of the statement, so the bytes are in the file before the next
    // call.
    void WriteRaw(const std::string& content) const
    {
        std::filesystem::create_directories(HiveFolder());
        std::ofstream(HiveFile(), std::ios::binary) << content;
    }

    test::StoreSandbox sandbox;
};

// Runs body in a child process that ends with _exit(0).
template <typename Body> pid_t Spawn(Body body)
{
    // The child gets a copy of the test's memory and leaves through _exit, which skips destructors
    // and stream flushing. It therefore does not run the fixture's clean-up or print the test
    // output a second time. A failed expectation in the child would not reach the parent, so
    // bodies report through their exit status.
    const pid_t child = ::fork();
    if (child == 0) {
        body();
        ::_exit(0);
    }
    return child;
}

TEST_F(HiveDurabilityTest, WriterKilledAtAnyMomentLeavesTheOldOrTheNewFile)
{
    // Language is written once and not touched by the writers that get killed. It is the witness
    // that rewriting the file for LastOrX loses no other value.
    ASSERT_EQ(WriteSetting("HKCU", kKey, "Language", "D", std::int32_t{2}), 0);
    ASSERT_EQ(WriteSetting("HKCU", kKey, "LastOrX", "D", std::int32_t{0}), 0);
    std::mt19937 random(std::random_device{}());
    std::uniform_int_distribution<int> delay(0, kMaxKillDelayMicroseconds);

    std::int32_t last = 0;
    int kills = 0;
    const auto end = std::chrono::steady_clock::now() + kKillTestBudget;
    while (kills < kMaxKills && std::chrono::steady_clock::now() < end) {
        // Each writer starts above the last value read, so the numbers in the file only grow. An
        // older file coming back would then show as a smaller number.
        const std::int32_t first = last + 1;
        const pid_t writer = Spawn([first] {
            // The loop has no end of its own; the SIGKILL below stops it.
            for (std::int32_t value = first;; ++value)
                WriteSetting("HKCU", kKey, "LastOrX", "D", value);
        });
        ASSERT_GT(writer, 0);
        // A delay of 0 may kill the writer before its first write, a longer one in the middle of a
        // later write. The waitpid that follows makes sure the writer is gone before the file is
        // examined.
        std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
        ::kill(writer, SIGKILL);
        ::waitpid(writer, nullptr, 0);
        ++kills;

        ASSERT_TRUE(IsWholeHive(ReadAll(HiveFile())))
            << "torn hive file after " << kills << " kills";
        const std::int32_t now = ReadNumber("LastOrX");
        // Equal is allowed, because a writer killed early may not have finished a single write.
        ASSERT_GE(now, last) << "a value older than the last one read";
        last = now;
        ASSERT_EQ(ReadNumber("Language"), 2) << "another value was lost";
    }
    // Had each writer died before its first write, the checks in the loop would all have passed
    // without testing anything.
    EXPECT_GT(last, 0) << "the writers never got a value written";

    // The next write clears what the killed writers left; nothing was set aside.
    ASSERT_EQ(WriteSetting("HKCU", kKey, "LastOrX", "D", last + 1), 0);
    EXPECT_EQ(FolderEntries(), (std::set<std::string>{"HKCU.reg", "HKCU.reg.lock"}));
    EXPECT_EQ(ReadNumber("LastOrX"), last + 1);
}

TEST_F(HiveDurabilityTest, ConcurrentWritersBothKeepTheirValues)
{
    // Gives back the body for one child. The name is captured as a pointer to a string literal,
    // which is still valid after the fork.
    auto writeAll = [](const char* name) {
        return [name] {
            for (std::int32_t i = 1; i <= kConcurrentWrites; ++i) {
                // Any failed write ends the child with status 1, so giving up on the lock because
                // the other writer is busy fails the test too.
                if (WriteSetting("HKCU", kKey, name, "D", i) != 0)
                    ::_exit(1);
            }
        };
    };
    // Both children rewrite the same file for different values. If reading and writing were not
    // one step under the lock, a child that read LastOrX as 149 could write that back after the
    // other had stored 150, and the final count would be short.
    const pid_t first = Spawn(writeAll("LastOrX"));
    const pid_t second = Spawn(writeAll("Language"));
    for (const pid_t child : {first, second}) {
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    EXPECT_EQ(ReadNumber("LastOrX"), kConcurrentWrites);
    EXPECT_EQ(ReadNumber("Language"), kConcurrentWrites);
}

struct Damage {
    // The label becomes part of the test's name, so it has to be unique and made of letters,
    // digits and underscores.
    const char* label;
    std::string content;
};

// Has to stay above kDamage, which uses it: such objects are initialised in the order they are
// defined in the file. The Huge case puts it before a text of kMaxHiveFileBytes characters, so the
// file is over the limit although its first lines are valid.
const std::string kValidHive =
    "Windows Registry Editor Version 5.00\n\n"
    "[HKEY_CURRENT_USER\\Software\\Morel\\Workbenches\\Utilities\\SmallProject\\Nox]\n"
    "\"LastOrX\"=dword:00000007\n"
    "\"Name\"=\"some text\"\n";

std::string BinaryNoise()
{
    // A fixed seed gives the same 4096 bytes on every run, so a failure can be repeated.
    std::mt19937 random(7);
    std::string noise(4096, '\0');
    for (char& c : noise)
        c = static_cast<char>(random());
    return noise;
}

// Files that are no hive at all; a hive with some lines that cannot be read
// is not one of them (see KeptLinesTest).
const Damage kDamage[] = {
    {"Garbage", "LastOrX = 7\nthis is not a hive\n"},
    {"Binary", BinaryNoise()},
    {"ZeroBytes", std::string(64, '\0')},
    {"Huge", kValidHive + "\"Big\"=\"" + std::string(kMaxHiveFileBytes, 'x') + "\"\n"},
};

class HiveDamageTest : public HiveDurabilityTest, public ::testing::WithParamInterface<Damage> {};

TEST_P(HiveDamageTest, ReadsAsAbsentAndIsKeptAside)
{
    WriteRaw(GetParam().content);
    // Huge does hold LastOrX as 7, so getting 42 shows that the valid start of an oversized file
    // is not used either.
    EXPECT_EQ(ReadNumber("LastOrX", 42), 42);
    Value out = std::int32_t{0};
    // A damaged file answers like a value that is not there, not with an error of its own.
    EXPECT_EQ(ReadSetting("HKCU", kKey, "LastOrX", "D", std::int32_t{0}, out), kMissing);

    // This write begins a new hive: Language is found in it, and LastOrX is still absent because
    // nothing is carried over from the damaged file.
    ASSERT_EQ(WriteSetting("HKCU", kKey, "Language", "D", std::int32_t{1}), 0);
    EXPECT_EQ(ReadNumber("Language"), 1);
    EXPECT_EQ(ReadNumber("LastOrX", 42), 42);

    std::vector<std::string> aside;
    for (const std::string& name : FolderEntries()) {
        // What follows the prefix is left open, so the copy is found by searching the folder
        // instead of by a fixed name.
        if (name.starts_with("HKCU.reg.corrupt-"))
            aside.push_back(name);
    }
    ASSERT_EQ(aside.size(), 1u);
    // The copy has to match byte for byte, so that its owner can still rescue something from it.
    EXPECT_EQ(ReadAll(HiveFolder() / aside.front()), GetParam().content);
    const std::filesystem::path keptAs = HiveFolder() / aside.front();
    // The notice names the copy, not the hive, and comes once although the reads met the damaged
    // file as well.
    const std::vector<StoreNotice> told{{StoreNotice::Kind::kFileSetAside, keptAs.string()}};
    EXPECT_EQ(TakeAllNotices(), told);

    // A second damaged file does not replace the first one kept aside.
    WriteRaw(GetParam().content);
    ASSERT_EQ(WriteSetting("HKCU", kKey, "Language", "D", std::int32_t{2}), 0);
    EXPECT_EQ(FolderEntries().size(), 4u);  // the hive, its lock and two kept aside
}

INSTANTIATE_TEST_SUITE_P(Files, HiveDamageTest, ::testing::ValuesIn(kDamage),
                         [](const auto& info) { return std::string(info.param.label); });

// Hive files as other programs and people leave them: every value that can be
// read is read, and survives the next write together with the line that could not.
struct KeptLines {
    const char* label;
    std::string content;
    // -1 fits as the mark for absent because it is the default ReadNumber falls back on.
    std::int32_t lastOrX;   // -1: absent
    std::int32_t language;  // -1: absent
    std::string unread;     // the line that cannot be read, "" for none
};

const std::string kVersion5 = "Windows Registry Editor Version 5.00\n\n";
const std::string kNoxSection =
    "[HKEY_CURRENT_USER\\Software\\Morel\\Workbenches\\Utilities\\SmallProject\\Nox]";
const std::string kSeven = "\"LastOrX\"=dword:00000007\n";
// Joined from pieces because a single literal turned into a string would end at the zero byte.
const std::string kZeroByteLine = std::string("\"Name\"=\"a") + '\0' + "b\"";

// A hive in this program's own form, with the lines under its section.
std::string NoxHive(const std::string& lines) { return kVersion5 + kNoxSection + "\n" + lines; }

std::string Utf16LeWithByteOrderMark(std::string_view ascii)
{
    // These two bytes are the UTF-16 little-endian byte order mark.
    std::string bytes = "\xFF\xFE";
    // Each character is followed by a zero high byte, so W becomes 57 00. That is right for ASCII
    // only. The braces make a string of two characters; with parentheses it would be a count and a
    // fill character.
    for (const char c : ascii)
        bytes += std::string{c, '\0'};
    return bytes;
}

// In several cases, such as DeletedValue and Windows1252Byte, the odd line stands before LastOrX,
// so reading 7 proves that the reader goes on past it. The export's 00124f80 is hexadecimal for
// 1200000, and ShortDword has one digit where the usual form has eight.
const KeptLines kKeptLines[] = {
    {"RegistryEditorExport",
     Utf16LeWithByteOrderMark("Windows Registry Editor Version 5.00\r\n\r\n" + kNoxSection
                              + "\r\n\"LastOrX\"=dword:00124f80\r\n"
                                "\"Language\"=dword:00000001\r\n\r\n"),
     1200000, 1, ""},
    {"Regedit4", "REGEDIT4\r\n\r\n" + kNoxSection + "\r\n" + kSeven, 7, -1, ""},
    {"ShortDword", NoxHive("\"Language\"=dword:2\n" + kSeven), 7, 2, ""},
    {"Comments",
     "; saved by hand\n" + kVersion5 + kNoxSection + " ; Nox\n"
         + "\"LastOrX\"=dword:00000007 ; the origin\n",
     7, -1, ""},
    {"Windows1252Byte", NoxHive("\"Name\"=\"caf\xE9\"\n" + kSeven), 7, -1, "\"Name\"=\"caf\xE9\""},
    {"DeletedKey",
     kVersion5 + "[-HKEY_CURRENT_USER\\Software\\Old]\n" + kNoxSection + "\n" + kSeven, 7, -1,
     "[-HKEY_CURRENT_USER\\Software\\Old]"},
    {"DeletedValue", NoxHive("\"x\"=-\n" + kSeven), 7, -1, "\"x\"=-"},
    {"OtherRoot",
     kVersion5 + "[HKEY_LOCAL_MACHINE\\Software\\Nox]\n\n" + kNoxSection + "\n" + kSeven, 7, -1,
     "[HKEY_LOCAL_MACHINE\\Software\\Nox]"},
    {"ZeroByte", NoxHive(kSeven + kZeroByteLine + "\n"), 7, -1, kZeroByteLine},
    {"TruncatedLastLine", NoxHive(kSeven + "\"Language\"=dword:00000001\n\"Name\"=\"some te"), 7, 1,
     "\"Name\"=\"some te"},
    {"Empty", "", -1, -1, ""},
};

class KeptLinesTest : public HiveDurabilityTest, public ::testing::WithParamInterface<KeptLines> {};

TEST_P(KeptLinesTest, ReadsEveryValueAndKeepsWhatItCannotRead)
{
    const KeptLines& c = GetParam();
    WriteRaw(c.content);
    EXPECT_EQ(ReadNumber("LastOrX"), c.lastOrX);
    EXPECT_EQ(ReadNumber("Language"), c.language);

    // Saved is a name that no case contains. Writing it makes the store write the whole file anew,
    // and the checks after it repeat the first reads on the result.
    ASSERT_EQ(WriteSetting("HKCU", kKey, "Saved", "D", std::int32_t{5}), 0);
    EXPECT_EQ(ReadNumber("LastOrX"), c.lastOrX);
    EXPECT_EQ(ReadNumber("Language"), c.language);
    EXPECT_EQ(ReadNumber("Saved"), 5);
    // This is the difference from HiveDamageTest: one bad line does not make the file damaged, so
    // no copy may appear beside it.
    EXPECT_EQ(FolderEntries(), (std::set<std::string>{"HKCU.reg", "HKCU.reg.lock"}))
        << "something was set aside";

    if (c.unread.empty()) {
        // Comments, the REGEDIT4 header, UTF-16 and an empty file count as readable and must not
        // cause a notice.
        EXPECT_EQ(TakeAllNotices(), std::vector<StoreNotice>{});
        return;
    }
    // The line breaks on both sides demand the whole line on a line of its own. This holds for the
    // cut last line too, which had no line break after it in the original content.
    EXPECT_NE(ReadAll(HiveFile()).find("\n" + c.unread + "\n"), std::string::npos)
        << "the unread line was lost";
    // Told once, though every read and the write met the line again.
    const std::vector<StoreNotice> told{{StoreNotice::Kind::kLinesKept, HiveFile().string()}};
    EXPECT_EQ(TakeAllNotices(), told);
    ReadNumber("LastOrX");
    EXPECT_EQ(TakeStoreNotice(), std::nullopt) << "told again";
}

INSTANTIATE_TEST_SUITE_P(Files, KeptLinesTest, ::testing::ValuesIn(kKeptLines),
                         [](const auto& info) { return std::string(info.param.label); });

// Another process holds the writers' lock, as `flock HKCU.reg.lock sleep 15`
// does: it lets go when told, or after kHoldLimit, so that a writer that waits
// for it without limit gets its write made and fails the test instead of hanging it.
class OtherLockHolder {
public:
    // Two pipes join the processes: over locked the child reports that it has the lock, over
    // release the parent tells it to let go. The constructor returns after the child's byte has
    // come, so a test can rely on the lock being held once Holding() is true.
    OtherLockHolder()
    {
        if (::pipe(locked) != 0 || ::pipe(release) != 0)
            return;
        const std::filesystem::path lockFile = HiveLockPath(*RootByName("HKCU"));
        holder = Spawn([&] {
            // Opened without O_CREAT, so the lock file has to exist already. That is why the tests
            // make a successful write before they construct this class.
            const int fd = ::open(lockFile.c_str(), O_RDWR);
            if (fd < 0 || ::flock(fd, LOCK_EX) != 0)
                ::_exit(1);
            // Sent after flock has succeeded; sent any earlier, the parent could start its write
            // before the lock is taken.
            if (::write(locked[1], "l", 1) != 1)
                ::_exit(1);
            // Returns when the release byte arrives or when the time is up. Either way the child
            // then ends, which closes its descriptor and with it frees the lock.
            pollfd told{release[0], POLLIN, 0};
            ::poll(&told, 1, kHoldLimitMilliseconds);
        });
        char byte = 0;
        holding = holder > 0 && ::read(locked[0], &byte, 1) == 1;
    }
    // A copy would release the same child and close the same descriptors a second time.
    OtherLockHolder(const OtherLockHolder&) = delete;
    OtherLockHolder& operator=(const OtherLockHolder&) = delete;
    ~OtherLockHolder() { Release(); }

    bool Holding() const { return holding; }

    void Release()
    {
        // Makes a second call harmless: tests call Release() themselves and the destructor calls
        // it again.
        if (holder <= 0)
            return;
        EXPECT_EQ(::write(release[1], "r", 1), 1);
        // Waiting for the child's end means the lock is free when Release() returns, so the write
        // that follows in a test cannot meet it by chance.
        EXPECT_EQ(::waitpid(holder, nullptr, 0), holder);
        for (const int fd : {locked[0], locked[1], release[0], release[1]})
            ::close(fd);
        holder = -1;
        holding = false;
    }

private:
    static constexpr int kHoldLimitMilliseconds = 5000;
    int locked[2] = {-1, -1};
    int release[2] = {-1, -1};
    pid_t holder = -1;
    bool holding = false;
};

TEST_F(HiveDurabilityTest, WriteGivesUpOnALockHeldByAnotherProcess)
{
    // Creates the lock file that OtherLockHolder opens, and the value that must survive the
    // refused write.
    ASSERT_EQ(WriteSetting("HKCU", kKey, "LastOrX", "D", std::int32_t{7}), 0);
    const std::string before = ReadAll(HiveFile());
    OtherLockHolder other;
    ASSERT_TRUE(other.Holding()) << "the other process did not take the lock";

    EXPECT_EQ(WriteSetting("HKCU", kKey, "LastOrX", "D", std::int32_t{8}), kLockViolation);
    EXPECT_EQ(ReadAll(HiveFile()), before);
    // Reading does not depend on the writers' lock, so it gives the old value at once instead of
    // failing.
    EXPECT_EQ(ReadNumber("LastOrX"), 7) << "a read while the lock is held";

    other.Release();
    // The refused 8 is dropped, not queued: it must not turn up once the lock is free.
    EXPECT_EQ(ReadNumber("LastOrX"), 7);
    ASSERT_EQ(WriteSetting("HKCU", kKey, "LastOrX", "D", std::int32_t{9}), 0);
    EXPECT_EQ(ReadNumber("LastOrX"), 9);
}

// A sheet's save as the window makes it, five recent sheets and the tip
// setting, and a write of the same action after it, while another process
// holds the lock: one wait for the lot, where a wait per write took 1.75 s;
// nothing changes; and once the lock is free the same changes are made whole.
TEST_F(HiveDurabilityTest, ChangesMadeTogetherWaitOnceForALockHeldByAnotherProcess)
{
    // A key apart from kKey, so the batch has to change two sections of the file in one go.
    const std::string tipKey = "Software\\VB and VBA Program Settings\\nox\\Options";
    ASSERT_EQ(WriteSettings("HKCU", {{kKey, "RecentSheet1", "S", std::string("/old.noxsheet")},
                                     {kKey, "RecentSheet2", "S", std::string("/older.noxsheet")},
                                     {kKey, "LastOrX", "D", std::int32_t{7}}}),
              0);
    const std::string before = ReadAll(HiveFile());
    // A change without a value deletes the entry. RecentSheet4 and RecentSheet5 were not there
    // before, and the successful save further down shows that deleting an absent value is no
    // error.
    const std::vector<SettingChange> save = {
        {kKey, "RecentSheet1", "S", std::string("/new.noxsheet")},
        {kKey, "RecentSheet2", "S", std::string("/old.noxsheet")},
        {kKey, "RecentSheet3", "S", std::string("/older.noxsheet")},
        {kKey, "RecentSheet4", "S", std::nullopt},
        {kKey, "RecentSheet5", "S", std::nullopt},
        {tipKey, "Show Tips at Startup", "S", std::string("1")},
    };
    OtherLockHolder other;
    ASSERT_TRUE(other.Holding()) << "the other process did not take the lock";

    // The steady clock is not moved by changes to the system time, which could otherwise falsify
    // the measured wait.
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(WriteSettings("HKCU", save), kLockViolation);
    EXPECT_EQ(WriteSetting("HKCU", kKey, "LastOrX", "D", std::int32_t{8}), kLockViolation);
    const auto waited = std::chrono::steady_clock::now() - start;
    // One wait is a quarter of a second; seven of them were 1.75 s. The bound
    // leaves room for a loaded machine and still tells one wait from seven.
    EXPECT_LT(waited, std::chrono::milliseconds(1000)) << "waited for every write";
    EXPECT_EQ(ReadAll(HiveFile()), before);

    other.Release();
    ASSERT_EQ(WriteSettings("HKCU", save), 0);
    Value out;
    // RecentSheet3 did not exist before the save, so finding it proves that the batch added values
    // as well as replacing them.
    ReadSetting("HKCU", kKey, "RecentSheet3", "S", std::string(), out);
    EXPECT_EQ(out, Value(std::string("/older.noxsheet")));
    ReadSetting("HKCU", tipKey, "Show Tips at Startup", "S", std::string(), out);
    EXPECT_EQ(out, Value(std::string("1")));
    EXPECT_EQ(ReadAll(HiveFile()).find("RecentSheet4"), std::string::npos);
    // Still the 7 of the first batch: the save leaves values it does not name alone, and the
    // refused 8 has not come through.
    EXPECT_EQ(ReadNumber("LastOrX"), 7);
}

TEST_F(HiveDurabilityTest, MissingFoldersAreMade)
{
    // Without this check the test could pass on folders that were already there.
    ASSERT_FALSE(std::filesystem::exists(HiveFolder()));
    ASSERT_EQ(WriteSetting("HKCU", kKey, "LastOrX", "D", std::int32_t{1200000}), 0);
    EXPECT_TRUE(std::filesystem::is_regular_file(HiveFile()));
    // The new folder is open to its owner alone (0700), whatever the hive's own bits are.
    EXPECT_EQ(std::filesystem::status(HiveFolder()).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_all);
}

TEST_F(HiveDurabilityTest, FolderThatIsAFileFailsTheWrite)
{
    // Makes the folder two levels above the hive folder. The level between them is then created as
    // a plain file, so the hive's folder can be neither found nor made.
    std::filesystem::create_directories(HiveFolder().parent_path().parent_path());
    std::ofstream(HiveFolder().parent_path()) << "not a folder";
    EXPECT_EQ(WriteSetting("HKCU", kKey, "LastOrX", "D", std::int32_t{1}), kPathNotFound);
    EXPECT_EQ(ReadNumber("LastOrX", 9), 9);
    EXPECT_EQ(ReadAll(HiveFolder().parent_path()), "not a folder");
}

TEST_F(HiveDurabilityTest, UnwritableFolderFailsTheWriteAndKeepsTheFile)
{
    ASSERT_EQ(WriteSetting("HKCU", kKey, "LastOrX", "D", std::int32_t{1}), 0);
    const std::string before = ReadAll(HiveFile());
    namespace fs = std::filesystem;
    // The writer may run as another user, who has to pass through each folder on the way to the
    // hive. Were one of them closed, the write would fail for a reason this test is not about.
    constexpr fs::perms kOpen = fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec
                                | fs::perms::others_read | fs::perms::others_exec;
    constexpr fs::perms kReadOnly = fs::perms::owner_read | fs::perms::owner_exec
                                    | fs::perms::group_read | fs::perms::group_exec
                                    | fs::perms::others_read | fs::perms::others_exec;
    // Climbs from the hive folder's parent up to and including the sandbox folder. It ends because
    // the hive lies inside the sandbox.
    for (fs::path folder = HiveFolder().parent_path(); folder != sandbox.Folder().parent_path();
         folder = folder.parent_path()) {
        fs::permissions(folder, kOpen);
    }
    // Nothing can be created or renamed in the folder now. For an ordinary user the hive file
    // itself stays writable, so the refusal has to come from the folder. Others may read the file,
    // because the writer checks the old value too.
    fs::permissions(HiveFolder(), kReadOnly);
    fs::permissions(HiveFile(),
                    fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read);

    // Folder permissions do not bind the super-user, so the writer runs as nobody then.
    const pid_t writer = Spawn([] {
        constexpr uid_t kNobody = 65534;
        // The group has to go first: once the user is no longer the super-user, the process may
        // not change its group. Status 2 keeps a failed switch apart from a failed check.
        if (::geteuid() == 0 && (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0))
            ::_exit(2);
        const std::int32_t result = WriteSetting("HKCU", kKey, "LastOrX", "D", std::int32_t{2});
        ::_exit(result == kAccessDenied && ReadNumber("LastOrX") == 1 ? 0 : 1);
    });
    int status = 0;
    ASSERT_EQ(::waitpid(writer, &status, 0), writer);
    // Done before the status is judged, so that a failure there does not leave the folder
    // read-only.
    fs::permissions(HiveFolder(), fs::perms::owner_all);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0)
        << "1: the write did not fail with 5 or the old value was lost";
    EXPECT_EQ(ReadAll(HiveFile()), before);
    EXPECT_EQ(FolderEntries(), (std::set<std::string>{"HKCU.reg", "HKCU.reg.lock"}));
}

struct ConfigHome {
    const char* label;
    // "@" stands for the xdg folder inside the sandbox, whose path is not known until the test
    // runs.
    const char* value;  // nullptr: unset
    bool underXdg;
};

class ConfigHomeTest : public HiveDurabilityTest,
                       public ::testing::WithParamInterface<ConfigHome> {};

TEST_P(ConfigHomeTest, PicksTheFolder)
{
    const std::filesystem::path xdg = sandbox.Folder() / "xdg";
    const std::filesystem::path home = sandbox.Folder() / "home";
    // A std::string cannot be made from a null pointer, so unset becomes "" here and is told apart
    // by testing the pointer again below.
    const std::string value = GetParam().value == nullptr ? "" : GetParam().value;
    ::setenv("HOME", home.c_str(), 1);
    if (GetParam().value == nullptr) {
        ::unsetenv("XDG_CONFIG_HOME");
    } else {
        ::setenv("XDG_CONFIG_HOME", value == "@" ? xdg.c_str() : value.c_str(), 1);
    }
    ASSERT_EQ(WriteSetting("HKCU", kKey, "LastOrX", "D", std::int32_t{1}), 0);
    // Unset, empty and relative values all lead to .config in the home folder; an absolute path is
    // the one form that is followed.
    const std::filesystem::path expected =
        (GetParam().underXdg ? xdg : home / ".config") / "nox" / "registry" / "HKCU.reg";
    EXPECT_TRUE(std::filesystem::is_regular_file(expected)) << expected;
}

INSTANTIATE_TEST_SUITE_P(Environment, ConfigHomeTest,
                         ::testing::Values(ConfigHome{"Set", "@", true},
                                           ConfigHome{"Unset", nullptr, false},
                                           ConfigHome{"Empty", "", false},
                                           ConfigHome{"Relative", "relative/config", false}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(HiveDurabilityTest, NamesNeverBecomePaths)
{
    // Each text serves as a key, as a value's name and data, and as a subkey. The backslashes in
    // "x\..\..\y" separate keys, so the dots between them are plain key names. "HKLM.reg" looks
    // like the file of another hive and must not create one.
    const char* const names[] = {"../../escaped", "/tmp/nox-escaped", "..", "x\\..\\..\\y",
                                 "HKLM.reg"};
    for (const char* name : names) {
        ASSERT_EQ(WriteSetting("HKCU", name, name, "S", std::string(name)), 0) << name;
        ASSERT_EQ(WriteSetting("HKCU", std::string(kKey) + "\\" + name, "v", "D", std::int32_t{1}),
                  0)
            << name;
    }
    // Looking in the hive folder is not enough: taken as a path from there, "../../escaped" would
    // land in config. The full listing of the sandbox below catches that.
    EXPECT_EQ(FolderEntries(), (std::set<std::string>{"HKCU.reg", "HKCU.reg.lock"}));
    std::set<std::string> sandboxEntries;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(sandbox.Folder())) {
        sandboxEntries.insert(std::filesystem::relative(entry.path(), sandbox.Folder()).string());
    }
    EXPECT_EQ(sandboxEntries, (std::set<std::string>{"config", "config/nox", "config/nox/registry",
                                                     "config/nox/registry/HKCU.reg",
                                                     "config/nox/registry/HKCU.reg.lock"}));
    EXPECT_FALSE(std::filesystem::exists("/tmp/nox-escaped"));
}

// A hive kept elsewhere (with the user's other settings) through a link:
// the link stays, its file takes the new value.
TEST_F(HiveDurabilityTest, LinkedHiveStaysALink)
{
    namespace fs = std::filesystem;
    const fs::path kept = sandbox.Folder() / "dotfiles" / "nox.reg";
    fs::create_directories(kept.parent_path());
    fs::create_directories(HiveFolder());
    // The link points to a file that does not exist yet, so the first write has to create it
    // through the link. The second write meets a link with a file behind it.
    fs::create_symlink(kept, HiveFile());
    ASSERT_EQ(WriteSetting("HKCU", kKey, "LastOrX", "D", std::int32_t{1}), 0);
    ASSERT_EQ(WriteSetting("HKCU", kKey, "LastOrX", "D", std::int32_t{2}), 0);
    // symlink_status looks at the link itself; status would follow it and report the file behind
    // it.
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(HiveFile())));
    EXPECT_EQ(ReadNumber("LastOrX"), 2);
    EXPECT_TRUE(IsWholeHive(ReadAll(kept)));
    EXPECT_EQ(FolderEntries(), (std::set<std::string>{"HKCU.reg", "HKCU.reg.lock"}));
}

// Made read-only by its user, the hive is not written, not even by the super-user.
TEST_F(HiveDurabilityTest, ReadOnlyHiveStaysAsItIs)
{
    namespace fs = std::filesystem;
    ASSERT_EQ(WriteSetting("HKCU", kKey, "LastOrX", "D", std::int32_t{1}), 0);
    // The folder stays writable, and renaming a new file over the old one needs no write
    // permission on the old one. The refusal therefore has to come from looking at the hive's own
    // bits.
    fs::permissions(HiveFile(), fs::perms::owner_read | fs::perms::group_read);
    EXPECT_EQ(WriteSetting("HKCU", kKey, "LastOrX", "D", std::int32_t{2}), kAccessDenied);
    EXPECT_EQ(ReadNumber("LastOrX"), 1);
    EXPECT_EQ(fs::status(HiveFile()).permissions() & fs::perms::mask,
              fs::perms::owner_read | fs::perms::group_read);
}

// The bits a user gave the hive stay; a new hive is the user's alone.
TEST_F(HiveDurabilityTest, HiveKeepsItsPermissionBits)
{
    namespace fs = std::filesystem;
    ASSERT_EQ(WriteSetting("HKCU", kKey, "LastOrX", "D", std::int32_t{1}), 0);
    EXPECT_EQ(fs::status(HiveFile()).permissions() & fs::perms::mask,
              fs::perms::owner_read | fs::perms::owner_write);
    // Adds reading for the group, which a newly made hive does not have. If the next write left a
    // file with the default bits, that right would be lost.
    fs::permissions(HiveFile(),
                    fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    ASSERT_EQ(WriteSetting("HKCU", kKey, "LastOrX", "D", std::int32_t{2}), 0);
    EXPECT_EQ(fs::status(HiveFile()).permissions() & fs::perms::mask,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST_F(HiveDurabilityTest, SplitHardLinkIsTold)
{
    ASSERT_EQ(WriteSetting("HKCU", kKey, "LastOrX", "D", std::int32_t{1}), 0);
    const std::filesystem::path other = sandbox.Folder() / "HKCU-backup.reg";
    // The second name shares the file until the next write. That write puts a new file under the
    // hive's name instead of changing the shared one, so the backup keeps the old content and the
    // user is told that the two have parted.
    std::filesystem::create_hard_link(HiveFile(), other);
    const std::string before = ReadAll(other);
    ASSERT_EQ(WriteSetting("HKCU", kKey, "LastOrX", "D", std::int32_t{2}), 0);
    EXPECT_EQ(ReadNumber("LastOrX"), 2);
    EXPECT_EQ(ReadAll(other), before);
    const std::vector<StoreNotice> told{{StoreNotice::Kind::kLinksSplit, HiveFile().string()}};
    EXPECT_EQ(TakeAllNotices(), told);
}

TEST_F(HiveDurabilityTest, PipeInPlaceOfTheFileDoesNotHang)
{
    std::filesystem::create_directories(HiveFolder());
    // Opening a pipe for reading normally blocks until someone opens it for writing, and nobody
    // does here.
    ASSERT_EQ(::mkfifo(HiveFile().c_str(), 0600), 0);
    Value out = std::int32_t{0};
    // Any error will do; what matters is that the call returns and hands back the default.
    EXPECT_NE(ReadSetting("HKCU", kKey, "LastOrX", "D", std::int32_t{4}, out), 0);
    EXPECT_EQ(out, Value{std::int32_t{4}});
    EXPECT_NE(WriteSetting("HKCU", kKey, "LastOrX", "D", std::int32_t{1}), 0);
    // The pipe is neither replaced nor set aside as a damaged hive would be.
    EXPECT_TRUE(std::filesystem::is_fifo(HiveFile()));
}

TEST_F(HiveDurabilityTest, KeyPathWithALineBreakIsRefused)
{
    // A section line cannot hold a line break; the registry itself would take it.
    ASSERT_EQ(WriteSetting("HKCU", kKey, "LastOrX", "D", std::int32_t{1}), 0);
    // Written as it is, the name would break the section line after "a" and leave two lines that
    // no longer name a key. The refusal comes before the file is changed, as the two checks below
    // show.
    EXPECT_EQ(WriteSetting("HKCU", std::string(kKey) + "\\a\nb", "v", "D", std::int32_t{2}),
              kInvalidName);
    EXPECT_EQ(ReadNumber("LastOrX"), 1);
    EXPECT_TRUE(IsWholeHive(ReadAll(HiveFile())));
}

TEST_F(HiveDurabilityTest, HandWrittenFileIsRead)
{
    // Key and value differ in case from what the tests ask for (SOFTWARE, lastorx), so reading
    // 1200000 shows that look-ups ignore case.
    WriteRaw("Windows Registry Editor Version 5.00\r\n\r\n"
             "; written by hand\r\n"
             "[HKEY_CURRENT_USER\\SOFTWARE\\Morel\\Workbenches\\Utilities\\SmallProject\\Nox]\r\n"
             "\"lastorx\"=dword:00124F80\r\n");
    EXPECT_EQ(ReadNumber("LastOrX"), 1200000);
    ASSERT_EQ(WriteSetting("HKCU", kKey, "Language", "D", std::int32_t{1}), 0);
    // The write turns the line ends into plain line feeds and the digits into lower case, but
    // keeps the comment and the spelling of key and value. Language joins the existing section;
    // comparing names with case would have started a second one.
    EXPECT_EQ(ReadAll(HiveFile()),
              "Windows Registry Editor Version 5.00\n\n"
              "; written by hand\n\n"
              "[HKEY_CURRENT_USER\\SOFTWARE\\Morel\\Workbenches\\Utilities\\SmallProject\\Nox]\n"
              "\"lastorx\"=dword:00124f80\n"
              "\"Language\"=dword:00000001\n");
}

}  // namespace
}  // namespace nox::settings
