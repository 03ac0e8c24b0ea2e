/*
 * Checks that a file is replaced as a whole or not at all, by way of a temporary twin beside it
 * that takes the target's place at the commit. A table of targets (links, pipes, read-only files,
 * long names) runs through one parameterised test, which compares the folder's entries before and
 * after ReplaceWholeFile. The later tests drive FileReplacement step by step: construct, Write,
 * then Commit or destruction. They also cover twins left by dead writers, twins still in use, and
 * permission bits. Each test works in its own sandbox folder.
 */
#include "files/FileReplacement.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "files/WholeFile.h"
#include "tests/files/FileSandbox.h"

#ifndef _WIN32
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace nox::files {
namespace {

namespace fs = std::filesystem;

constexpr const char* kOld = "the old content, longer than the new one ...";
constexpr const char* kNew = "new content";
constexpr std::size_t kLongestName = 255;
constexpr std::size_t kLongName = 235;

unsigned ModeOf(const fs::path& path)
{
    return static_cast<unsigned>(fs::status(path).permissions() & fs::perms::mask);
}

// One case: what is at the target before, what the write must say, and what
// must be true after it. "Old" and "New" stand for kOld and kNew.
struct TargetCase {
    // Becomes the test's name through the generator at the instantiation, so it must be unique and
    // hold only letters and digits, as GoogleTest requires.
    const char* label;
    const char* notOnWindows;  // why Windows has no such case; nullptr when it has
    // With a chain of links this is the name at the chain's end, not the link that was written to.
    const char* made;          // the file the write makes, if any
    // Runs before the folder is listed, so whatever it creates counts as already there.
    std::function<fs::path(const fs::path& folder)> prepare;  // returns the target written to
    WriteStatus status;
    std::function<void(const fs::path& folder, const fs::path& target)> check;
};

class TargetTest : public FileSandbox, public testing::WithParamInterface<TargetCase> {};

TEST_P(TargetTest, WritesOrRefusesAndLeavesNoTwin)
{
#ifdef _WIN32
    if (GetParam().notOnWindows != nullptr)
        GTEST_SKIP() << GetParam().notOnWindows;
#endif
    // The lambda runs at once and returns the names expected afterwards: those present once the
    // target is prepared, plus the one the write makes. ReplaceWholeFile is called inside it,
    // after the listing.
    const std::set<std::string> before = [&] {
        const fs::path target = GetParam().prepare(folder);
        std::set<std::string> names = Entries();
        if (GetParam().made != nullptr)
            names.insert(GetParam().made);
        const WriteResult result = ReplaceWholeFile(target, kNew);
        EXPECT_EQ(result.status, GetParam().status) << "system error " << result.error;
        // Must agree for every status: a refusal has to carry a nonzero system error, and a write
        // that was made must carry zero.
        EXPECT_EQ(result.Written(), result.error == 0);
        GetParam().check(folder, target);
        return names;
    }();
    // Nothing beside: the twin is gone whether the write was made or refused.
    std::set<std::string> after = Entries();
    // With the expected names merged in, the comparison fails on a name too many, such as a twin
    // left behind, and not on a missing one.
    after.insert(before.begin(), before.end());
    EXPECT_EQ(after, before);
}

constexpr const char* kNoLinks = "symbolic links need a privilege on Windows";
constexpr const char* kNoBits = "Windows has a read-only attribute, no permission bits";
constexpr const char* kShortPaths =
    "a Windows path has at most 260 characters, its folder's included";

// The 9 is the length of ".noxsheet", so Named(235) is 226 times 'n' plus the extension. Below 9
// the unsigned subtraction would wrap round to a huge length.
std::string Named(std::size_t bytes) { return std::string(bytes - 9, 'n') + ".noxsheet"; }

const TargetCase kTargets[] = {
    {"NewFile", nullptr, "new.noxsheet", [](const fs::path& at) { return at / "new.noxsheet"; },
     WriteStatus::kWritten,
     [](const fs::path&, const fs::path& target) { EXPECT_EQ(Bytes(target), kNew); }},
    {"OldFile", nullptr, nullptr,
     [](const fs::path& at) {
         Put(at / "old.noxsheet", kOld);
         return at / "old.noxsheet";
     },
     WriteStatus::kWritten,
     [](const fs::path&, const fs::path& target) { EXPECT_EQ(Bytes(target), kNew); }},
    {"SymbolicLinkStaysALink", kNoLinks, nullptr,
     [](const fs::path& at) {
         fs::create_directory(at / "real");
         Put(at / "real/sheet.noxsheet", kOld);
         // A relative link is resolved from the folder the link is in, not from the working
         // directory, so this leads to the file in "real".
         fs::create_symlink("real/sheet.noxsheet", at / "link.noxsheet");
         return at / "link.noxsheet";
     },
     WriteStatus::kWritten,
     [](const fs::path& at, const fs::path& target) {
         EXPECT_TRUE(fs::is_symlink(fs::symlink_status(target)));
         // A rename onto the link itself would have put a plain file in its place; the link must
         // survive with its text unchanged while the file behind it gets the new bytes.
         EXPECT_EQ(fs::read_symlink(target), "real/sheet.noxsheet");
         EXPECT_EQ(Bytes(at / "real/sheet.noxsheet"), kNew);
         EXPECT_EQ(EntriesOf(at), (std::set<std::string>{"link.noxsheet", "real"}));
     }},
    {"LinkToALinkToAMissingFile", kNoLinks, "missing.noxsheet",
     [](const fs::path& at) {
         fs::create_symlink("second.noxsheet", at / "first.noxsheet");
         // The first link is relative and this one absolute, so both forms have to be followed
         // before the missing file can be created at the end.
         fs::create_symlink(at / "missing.noxsheet", at / "second.noxsheet");
         return at / "first.noxsheet";
     },
     WriteStatus::kWritten,
     [](const fs::path& at, const fs::path& target) {
         EXPECT_TRUE(fs::is_symlink(fs::symlink_status(target)));
         EXPECT_TRUE(fs::is_symlink(fs::symlink_status(at / "second.noxsheet")));
         EXPECT_EQ(Bytes(at / "missing.noxsheet"), kNew);
     }},
    {"LinksInALoop", kNoLinks, nullptr,
     [](const fs::path& at) {
         // Each link names the other, so following them never arrives at a file, and the write
         // must end in a failure rather than go round forever.
         fs::create_symlink("b.noxsheet", at / "a.noxsheet");
         fs::create_symlink("a.noxsheet", at / "b.noxsheet");
         return at / "a.noxsheet";
     },
     WriteStatus::kFailed,
     [](const fs::path&, const fs::path& target) {
         EXPECT_TRUE(fs::is_symlink(fs::symlink_status(target)));
     }},
    {"ReadOnlyFileIsRefused", nullptr, nullptr,
     [](const fs::path& at) {
         Put(at / "kept.noxsheet", kOld);
         // Without a perm_options argument the bits are replaced, not added to, so the file ends
         // up with 0444 and no write bit for its owner.
         fs::permissions(at / "kept.noxsheet",
                         fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
         return at / "kept.noxsheet";
     },
     WriteStatus::kReadOnly,
     [](const fs::path&, const fs::path& target) {
         EXPECT_EQ(Bytes(target), kOld);
         EXPECT_EQ(fs::status(target).permissions() & fs::perms::owner_write, fs::perms::none);
     }},
    {"PrivateFileStaysPrivate", kNoBits, nullptr,
     [](const fs::path& at) {
         Put(at / "private.noxsheet", kOld);
         fs::permissions(at / "private.noxsheet", fs::perms::owner_read | fs::perms::owner_write);
         return at / "private.noxsheet";
     },
     WriteStatus::kWritten,
     [](const fs::path&, const fs::path& target) {
         EXPECT_EQ(Bytes(target), kNew);
         // The renamed twin is a new file with a mode of its own, so the old file's 0600 has to be
         // carried over to it.
         EXPECT_EQ(ModeOf(target), 0600u);
     }},
    {"SharedFileStaysShared", kNoBits, nullptr,
     [](const fs::path& at) {
         Put(at / "shared.csv", kOld);
         // These bits make 0664. A common umask of 022 would strip the group's write bit and leave
         // 0644, so the result shows that the old file's mode wins over the umask.
         fs::permissions(at / "shared.csv", fs::perms::owner_read | fs::perms::owner_write
                                                | fs::perms::group_read | fs::perms::group_write
                                                | fs::perms::others_read);
         return at / "shared.csv";
     },
     WriteStatus::kWritten,
     [](const fs::path&, const fs::path& target) { EXPECT_EQ(ModeOf(target), 0664u); }},
    {"HardLinkIsSplitAndSaidSo", nullptr, nullptr,
     [](const fs::path& at) {
         Put(at / "one.noxsheet", kOld);
         // Both names now lead to one file. The replacement gives "one" a new file and leaves
         // "two" with the old content, which is why the status is kLinkSplit and not plain
         // kWritten.
         fs::create_hard_link(at / "one.noxsheet", at / "two.noxsheet");
         return at / "one.noxsheet";
     },
     WriteStatus::kLinkSplit,
     [](const fs::path& at, const fs::path& target) {
         EXPECT_EQ(Bytes(target), kNew);
         EXPECT_EQ(Bytes(at / "two.noxsheet"), kOld);
     }},
#ifndef _WIN32
    {"PipeIsNeverOpened", nullptr, nullptr,
     [](const fs::path& at) {
         // Opening a pipe for writing normally blocks until a reader comes, so a write that opened
         // this one could hang the test.
         EXPECT_EQ(::mkfifo((at / "pipe.pdf").c_str(), 0600), 0);
         return at / "pipe.pdf";
     },
     WriteStatus::kNotAFile,
     [](const fs::path&, const fs::path& target) { EXPECT_TRUE(fs::is_fifo(target)); }},
    {"DeviceIsNeverOpened", nullptr, nullptr, [](const fs::path&) { return fs::path("/dev/null"); },
     WriteStatus::kNotAFile,
     [](const fs::path&, const fs::path& target) { EXPECT_TRUE(fs::is_character_file(target)); }},
#endif
    {"FolderIsRefused", nullptr, nullptr,
     [](const fs::path& at) {
         fs::create_directory(at / "folder.noxsheet");
         return at / "folder.noxsheet";
     },
     WriteStatus::kNotAFile,
     [](const fs::path&, const fs::path& target) { EXPECT_TRUE(fs::is_directory(target)); }},
    {"MissingFolderFails", nullptr, nullptr,
     [](const fs::path& at) { return at / "missing/sheet.noxsheet"; }, WriteStatus::kFailed,
     [](const fs::path&, const fs::path& target) {
         // The write must not create the folder that is missing on the way to its target.
         EXPECT_FALSE(fs::exists(target.parent_path()));
     }},
    {"NameOf235Bytes", kShortPaths, nullptr,
     [](const fs::path& at) {
         Put(at / Named(kLongName), kOld);
         return at / Named(kLongName);
     },
     WriteStatus::kWritten,
     [](const fs::path&, const fs::path& target) { EXPECT_EQ(Bytes(target), kNew); }},
    {"NameOf255Bytes", kShortPaths, nullptr,
     [](const fs::path& at) {
         // 255 bytes is the longest name common Linux file systems take, so a twin named by adding
         // anything to this name could not be created.
         Put(at / Named(kLongestName), kOld);
         return at / Named(kLongestName);
     },
     WriteStatus::kWritten,
     [](const fs::path&, const fs::path& target) { EXPECT_EQ(Bytes(target), kNew); }},
};

INSTANTIATE_TEST_SUITE_P(Targets, TargetTest, testing::ValuesIn(kTargets),
                         [](const auto& info) { return std::string(info.param.label); });

using FileReplacementTest = FileSandbox;

TEST_F(FileReplacementTest, BytesWrittenInPiecesAppearOnlyAtTheCommit)
{
    const fs::path target = At("pages.pdf");
    Put(target, kOld);
    FileReplacement replacement(target);
    // kWritten before the first byte means that nothing has gone wrong so far; the target still
    // has its old content until Commit.
    ASSERT_EQ(replacement.State().status, WriteStatus::kWritten);
    EXPECT_TRUE(replacement.Write("%PDF-1.4\n"));
    EXPECT_TRUE(replacement.Write("%%EOF\n"));
    EXPECT_EQ(Bytes(target), kOld);
    EXPECT_EQ(Entries().size(), 2u);  // the file and its twin
    EXPECT_EQ(replacement.Commit().status, WriteStatus::kWritten);
    EXPECT_EQ(Bytes(target), "%PDF-1.4\n%%EOF\n");
    EXPECT_EQ(Entries(), (std::set<std::string>{"pages.pdf"}));
}

TEST_F(FileReplacementTest, AnUncommittedReplacementLeavesTheFileAndNoTwin)
{
    const fs::path target = At("pages.pdf");
    Put(target, kOld);
    {
        // The inner scope ends without a Commit, so it is the destructor that has to remove the
        // twin.
        FileReplacement replacement(target);
        EXPECT_TRUE(replacement.Write("%PDF-1.4\n"));
    }
    EXPECT_EQ(Bytes(target), kOld);
    EXPECT_EQ(Entries(), (std::set<std::string>{"pages.pdf"}));
}

// A writer killed between its write and its rename: the file is whole, and
// the next write beside it, once the twin is old, removes the twin.
TEST_F(FileReplacementTest, AKilledWriteLeavesTheFileWholeAndItsTwinGoesLater)
{
    const fs::path target = At("sheet.noxsheet");
    Put(target, kOld);
#ifdef _WIN32
    // Windows has no fork, so the leftover is made by hand, under a name of the form twins have:
    // ".nox-", 16 lowercase hexadecimal digits, ".tmp".
    Put(At(".nox-0123456789abcdef.tmp"), "half a sheet");
#else
    // The writer is a separate process because it has to die without unwinding; the parent waits
    // for it before looking at the folder.
    const pid_t writer = ::fork();
    if (writer == 0) {
        FileReplacement replacement(target);
        replacement.Write("half a sheet");
        ::_exit(0);  // as a kill: no destructor, no commit
    }
    int status = 0;
    ASSERT_EQ(::waitpid(writer, &status, 0), writer);
#endif
    ASSERT_EQ(Entries().size(), 2u);
    EXPECT_EQ(ReadWholeFile(target, 1024).bytes, kOld);
    // Left while it could still be a live writer's.
    EXPECT_TRUE(ReplaceWholeFile(At("other.csv"), kNew).Written());
    // The sheet, the fresh twin and other.csv: a write beside a twin this young must leave it
    // alone.
    EXPECT_EQ(Entries().size(), 3u);
    // The twin's name is not known here, so every entry is made an hour old. The sheet and
    // other.csv survive the next write all the same, so age alone does not condemn a file.
    for (const std::string& name : Entries())
        MakeOld(At(name));
    EXPECT_TRUE(ReplaceWholeFile(target, kNew).Written());
    EXPECT_EQ(Entries(), (std::set<std::string>{"other.csv", "sheet.noxsheet"}));
    EXPECT_EQ(Bytes(target), kNew);
}

// However old its twin, a writer that is still writing keeps it.
TEST_F(FileReplacementTest, ATwinInUseIsNeverRemoved)
{
    const fs::path target = At("pages.pdf");
    FileReplacement slow(target);
    ASSERT_TRUE(slow.Write("%PDF-1.4\n"));
    // The target does not exist before the commit, so the one entry aged here is the twin.
    for (const std::string& name : Entries()) {
        std::error_code error;  // Windows lets no one touch a twin its writer holds
        fs::last_write_time(At(name), fs::file_time_type::clock::now() - std::chrono::hours(1),
                            error);
    }
    EXPECT_TRUE(ReplaceWholeFile(At("sheet.noxsheet"), kNew).Written());
    // The new sheet and the twin that is still being written. Had the twin been removed, the
    // commit below would have nothing to put in place.
    EXPECT_EQ(Entries().size(), 2u);
    EXPECT_EQ(slow.Commit().status, WriteStatus::kWritten);
    EXPECT_EQ(Bytes(target), "%PDF-1.4\n");
}

TEST_F(FileReplacementTest, TwinsOfEarlierVersionsGoToo)
{
    const fs::path target = At("HKCU.reg");
    Put(target, kOld);
    // The older form is the target's own name, ".nox-tmp-" and decimal digits. The "x" in the next
    // entry breaks that form, so that file must stay.
    Put(At("HKCU.reg.nox-tmp-4242"), "left by an earlier version");
    Put(At("HKCU.reg.nox-tmp-x"), "not a twin");
    Put(At("notes.tmp"), "not a twin");
    // All entries get the same age, so what is removed depends on the name alone.
    for (const std::string& name : Entries())
        MakeOld(At(name));
    EXPECT_TRUE(ReplaceWholeFile(target, kNew).Written());
    EXPECT_EQ(Entries(), (std::set<std::string>{"HKCU.reg", "HKCU.reg.nox-tmp-x", "notes.tmp"}));
}

#ifndef _WIN32
// The permission bits are the user's choice, whatever the umask says.
TEST_F(FileReplacementTest, ANewFileTakesTheUmask)
{
    // The umask belongs to the whole process, so it is put back before the checks. A new file asks
    // for 0666, and 0666 without 027 is 0640; the explicit 0600 loses nothing to this umask.
    const mode_t kept = ::umask(027);
    EXPECT_TRUE(ReplaceWholeFile(At("new.csv"), kNew).Written());
    EXPECT_TRUE(ReplaceWholeFile(At("new.reg"), kNew, 0600).Written());
    ::umask(kept);
    EXPECT_EQ(ModeOf(At("new.csv")), 0640u);
    EXPECT_EQ(ModeOf(At("new.reg")), 0600u);
}

// A file of another user that this one may not write, in a folder it may
// write: replacing it by a rename would be allowed, but is refused.
TEST_F(FileReplacementTest, AFileThisUserMayNotWriteIsRefused)
{
    // Only the super-user can switch to another user id as the child does below.
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs a second user: run as the super-user";
    const fs::path target = At("theirs.noxsheet");
    Put(target, kOld);
    // Mode 0604: the other user may read the file but not write it, while the folder, open to all,
    // would let that user rename over it.
    fs::permissions(target,
                    fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read);
    fs::permissions(folder, fs::perms::all);
    // Giving up the super-user's rights cannot be undone, so it is done in a child and the test
    // process keeps its own.
    const pid_t writer = ::fork();
    if (writer == 0) {
        constexpr uid_t kNobody = 65534;
        // The group goes first, since after setuid the process would no longer have the right to
        // change it. Exit code 2 means the switch failed, 1 a wrong status, 0 the expected
        // refusal.
        if (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)
            ::_exit(2);
        ::_exit(ReplaceWholeFile(target, kNew).status == WriteStatus::kReadOnly ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(writer, &status, 0), writer);
    // The exit code has a meaning only if the child ended normally and not by a signal.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(Bytes(target), kOld);
    EXPECT_EQ(Entries(), (std::set<std::string>{"theirs.noxsheet"}));
}
#endif

}  // namespace
}  // namespace nox::files
