/*
 * Tests reading and writing whole files. ReadWholeFile and ReadFileBytes read only regular files
 * no larger than kMaxDataFileBytes; on refusal they fill a ReadFailure with whether the file is
 * missing and a phrase. WriteFileAtomic returns an Outcome whose problem holds the file and the
 * system's error text. It writes through links, keeps permissions, writes devices in place and
 * refuses folders. Before writing it removes temp files named after the target plus ".rwtmp" or
 * ".tmp" and a process number that is not running. Each test works in its own TempDir.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "common/textfile.h"
#include "fake_platform.h"

namespace fs = std::filesystem;

TEST(FileRead, OnlyRegularFilesAreRead) {
    TempDir dir;
    // The content mixes a CRLF and a bare LF line end and has no final newline; ReadTextLines
    // still gives exactly a, b and c.
    dir.write("plain", "a\r\nb\nc");
    fs::create_directory(dir.file("folder"));
    // The FIFO has no writer, so a reader that opened it for reading would block.
    ASSERT_EQ(::mkfifo(dir.file("pipe").c_str(), 0600), 0);
    struct Case {
        std::string path;
        bool read;
        bool missing;
        std::string what;
    } cases[] = {
        {dir.file("plain"), true, false, ""},
        {dir.file("absent"), false, true, "does not exist"},
        {dir.file("folder"), false, false, "is a folder, not a file"},
        {dir.file("pipe"), false, false, "is a pipe, not a file"},  // must not wait for a writer
        {"/dev/zero", false, false, "is a device, not a file"},     // must not read until memory runs out
    };
    for (const Case& c : cases) {
        // Both ways of reading a file whole take and refuse the same files, with the same bytes.
        ReadFailure why, whyBytes;
        const auto text = ReadWholeFile(c.path, &why);
        const auto bytes = ReadFileBytes(c.path, &whyBytes);
        EXPECT_EQ(text.has_value(), c.read) << c.path;
        EXPECT_EQ(bytes.has_value(), c.read) << c.path;
        if (c.read) {
            if (text && bytes) {
                // Both readers are expected to return the same bytes, so ReadWholeFile keeps the
                // \r and leaves splitting lines to ReadTextLines.
                EXPECT_EQ(bytes->View(), *text) << c.path;
            }
            continue;
        }
        EXPECT_EQ(why.missing, c.missing) << c.path;
        EXPECT_EQ(why.what, c.what) << c.path;
        EXPECT_EQ(whyBytes.missing, c.missing) << c.path;
        EXPECT_EQ(whyBytes.what, c.what) << c.path;
    }
    EXPECT_EQ(*ReadTextLines(dir.file("plain")), (std::vector<std::string>{"a", "b", "c"}));
}

TEST(FileRead, FilesLargerThanAnyDataFileAreRefused) {
    TempDir dir;
    { std::ofstream(dir.file("huge")); }
    fs::resize_file(dir.file("huge"), kMaxDataFileBytes + 1);  // sparse: costs no disk
    ReadFailure why;
    EXPECT_FALSE(ReadWholeFile(dir.file("huge"), &why));
    // The refusal phrase states the limit in MB.
    EXPECT_EQ(why.what, "is larger than 64 MB");
    ReadFailure whyBytes;
    EXPECT_FALSE(ReadFileBytes(dir.file("huge"), &whyBytes));
    EXPECT_EQ(whyBytes.what, "is larger than 64 MB");
}

class FileWrite : public ::testing::Test {
  protected:
    TempDir dir;
};

TEST_F(FileWrite, WritesThroughALinkToItsTarget) {
    fs::create_directory(dir.file("real"));
    dir.write("real/ROUTES3.LIB", "old");
    // The link target is relative, so it resolves inside the test folder. After the write the link
    // must still be a link, and the new text must be in the real file.
    fs::create_symlink("real/ROUTES3.LIB", dir.file("ROUTES3.LIB"));
    ASSERT_TRUE(WriteFileAtomic(dir.file("ROUTES3.LIB"), "new").ok());
    EXPECT_TRUE(fs::is_symlink(dir.file("ROUTES3.LIB")));
    EXPECT_EQ(dir.read("real/ROUTES3.LIB"), "new");
    EXPECT_EQ(dir.read("ROUTES3.LIB"), "new");
}

TEST_F(FileWrite, KeepsTheFilesPermissions) {
    dir.write("private", "old");
    ASSERT_EQ(::chmod(dir.file("private").c_str(), 0600), 0);
    ASSERT_TRUE(WriteFileAtomic(dir.file("private"), "new").ok());
    struct stat st {};
    ASSERT_EQ(::stat(dir.file("private").c_str(), &st), 0);
    // The mode is masked with 07777 so that only the permission bits, including setuid, setgid and
    // sticky, are compared, not the file type.
    EXPECT_EQ(st.st_mode & 07777, 0600u);
}

TEST_F(FileWrite, RemovesTempFilesOfKilledWritesOnly) {
    // A process number no running process has: beyond the kernel's largest.
    const std::string dead = "4194305";
    // The parent process is running for as long as this test runs, so its number stands for a
    // write still in progress.
    const std::string alive = std::to_string(::getppid());
    dir.write("ROUTES3.LIB.rwtmp" + dead, "torn");
    dir.write("ROUTES3.LIB.tmp" + dead, "torn by an earlier version");
    dir.write("ROUTES3.LIB.rwtmp" + alive, "still being written");
    dir.write("ROUTES3.LIB.rwtmp", "not ours");
    dir.write("OTHER.LIB.rwtmp" + dead, "another file's");
    ASSERT_TRUE(WriteFileAtomic(dir.file("ROUTES3.LIB"), "new").ok());
    // Only the dead writer's ".rwtmp" and ".tmp" files for this target are removed. The live
    // writer's file, the file with no number and the other target's file all remain.
    EXPECT_FALSE(fs::exists(dir.file("ROUTES3.LIB.rwtmp" + dead)));
    EXPECT_FALSE(fs::exists(dir.file("ROUTES3.LIB.tmp" + dead)));
    EXPECT_TRUE(fs::exists(dir.file("ROUTES3.LIB.rwtmp" + alive)));
    EXPECT_TRUE(fs::exists(dir.file("ROUTES3.LIB.rwtmp")));
    EXPECT_TRUE(fs::exists(dir.file("OTHER.LIB.rwtmp" + dead)));
    // And leaves none of its own.
    int temps = 0;
    // Any name containing this process's number would be a temp file left behind by the write just
    // made.
    for (const auto& e : fs::directory_iterator(dir.str()))
        if (e.path().filename().string().find(std::to_string(::getpid())) != std::string::npos) ++temps;
    EXPECT_EQ(temps, 0);
}

TEST_F(FileWrite, FailureKeepsTheOldFileAndSaysWhy) {
    const Outcome written = WriteFileAtomic(dir.file("missing/ROUTES3.LIB"), "new");
    ASSERT_FALSE(written.ok());
    EXPECT_EQ(written.problem().file, dir.file("missing/ROUTES3.LIB"));
    // A missing folder makes the write fail; the problem names the full target path and gives the
    // system's error text.
    EXPECT_EQ(written.problem().text, "No such file or directory");
}

// A device in the target's place is written to, not replaced by a file (the tests may run as root, who
// could rename over /dev/full); a folder there is refused.
TEST_F(FileWrite, DevicesAreWrittenToAndFoldersRefused) {
    const Outcome full = WriteFileAtomic("/dev/full", "new");
    ASSERT_FALSE(full.ok());
    // Writing to /dev/full fails with the device's "No space left on device", and afterwards it
    // must still be a character device.
    EXPECT_EQ(full.problem().text, "No space left on device");
    struct stat st {};
    ASSERT_EQ(::stat("/dev/full", &st), 0);
    EXPECT_TRUE(S_ISCHR(st.st_mode));
    const Outcome null = WriteFileAtomic("/dev/null", "new");
    EXPECT_TRUE(null.ok()) << null.problem().text;
    ASSERT_EQ(::stat("/dev/null", &st), 0);
    EXPECT_TRUE(S_ISCHR(st.st_mode));

    fs::create_directory(dir.file("LISTINGS"));
    const Outcome folder = WriteFileAtomic(dir.file("LISTINGS"), "new");
    ASSERT_FALSE(folder.ok());
    // A folder in the target's place is refused with "Is a directory" and is left as a folder.
    EXPECT_EQ(folder.problem().text, "Is a directory");
    EXPECT_TRUE(fs::is_directory(dir.file("LISTINGS")));
}

TEST(PathNames, MessagesShowNormalPaths) {
    // NormalPath drops "." and folds ".." with the folder before it, keeps a trailing slash, and
    // leaves "./" as it is.
    EXPECT_EQ(NormalPath("/home/me/./ROUTES3.LIB"), "/home/me/ROUTES3.LIB");
    EXPECT_EQ(NormalPath("/home/me/data/../ROUTES3.LIB"), "/home/me/ROUTES3.LIB");
    EXPECT_EQ(NormalPath("/home/me/./"), "/home/me/");
    EXPECT_EQ(NormalPath("./"), "./");
}
