/*
 * Checks how engine::Files turns a path into a file on disk and where it lets the game write. The
 * fixture builds two root folders that share one file name, so the root that answered can be told
 * from the path or from the text read. The tests then cover root order, absolute paths, lookups
 * with no roots, a relative root, reading bytes, and the writable folder. Two of them change
 * process-wide state, the working directory and an environment variable, and put it back before
 * they end.
 */
#include "engine/resources/Files.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/engine/ResourceTestSupport.h"

namespace fs = std::filesystem;
using resource_tests::readFile;
using resource_tests::writeFile;

namespace {

class FilesTest : public resource_tests::ResourceTest {
protected:
    void SetUp() override {
        ResourceTest::SetUp();
        m_a = scratch() + "a/";
        m_b = scratch() + "b/";
        fs::create_directories(m_a + "sub");
        fs::create_directories(m_b);
        writeFile(m_a + "both.txt", "from a");
        writeFile(m_b + "both.txt", "from b");
        writeFile(m_b + "only_b.txt", "b");
        writeFile(m_a + "sub/deep.txt", "deep");
        // A directory with a file's name, so that a lookup testing mere existence would wrongly
        // accept it.
        fs::create_directories(m_b + "folder.txt");
    }

    std::string m_a, m_b;
};

TEST_F(FilesTest, RelativePathsAreSearchedInRootOrder) {
    engine::Files f;
    // The second root is passed with its last character, the slash, cut off, and must still
    // compare equal to m_b.
    f.setSearchRoots({m_a, m_b.substr(0, m_b.size() - 1)});  // a root without '/' gets one
    EXPECT_EQ(f.searchRoots(), (std::vector<std::string>{m_a, m_b}));

    struct Case {
        const char* path;
        std::string expected;
    };
    const Case cases[] = {
        {"both.txt", m_a + "both.txt"},
        {"only_b.txt", m_b + "only_b.txt"},
        {"sub/deep.txt", m_a + "sub/deep.txt"},
        {"sub/../both.txt", m_a + "sub/../both.txt"},  // ".." is only used to open the file
        {"missing.txt", ""},
        {"folder.txt", ""},  // a folder is not a file
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(f.fullPath(c.path), c.expected) << c.path;
    EXPECT_TRUE(f.exists("only_b.txt"));
    EXPECT_FALSE(f.exists("missing.txt"));

    // The true flag puts the root in front, so b now wins for the name both folders hold.
    f.addSearchRoot(m_b, true);
    EXPECT_EQ(f.fullPath("both.txt"), m_b + "both.txt");
    // Without the flag the root goes to the search as well, and deep.txt is found without its
    // "sub/" prefix.
    f.addSearchRoot(m_a + "sub");
    EXPECT_EQ(f.fullPath("deep.txt"), m_a + "sub/deep.txt");
}

TEST_F(FilesTest, AbsolutePathsBypassTheRoots) {
    engine::Files f;
    f.setSearchRoots({m_b});
    EXPECT_EQ(f.fullPath(m_a + "both.txt"), m_a + "both.txt");
    EXPECT_EQ(f.fullPath(m_b + "nope.txt"), "");
    EXPECT_EQ(f.readText(m_a + "sub/deep.txt"), "deep");
}

TEST_F(FilesTest, WithoutRootsRelativePathsComeFromTheWorkingDirectory) {
    // Saves the working directory on construction, so it must be declared before the change below.
    // The destructor restores it however the test body is left.
    struct RestoreCwd {
        fs::path saved = fs::current_path();
        ~RestoreCwd() { fs::current_path(saved); }
    } restore;
    fs::current_path(m_a);
    engine::Files f;
    // With no roots the path comes back as given, still relative, rather than expanded to an
    // absolute one.
    EXPECT_EQ(f.fullPath("sub/deep.txt"), "sub/deep.txt");
    EXPECT_EQ(f.readText("both.txt"), "from a");
    // With roots, only the roots are searched.
    f.setSearchRoots({m_b});
    EXPECT_EQ(f.fullPath("sub/deep.txt"), "");
    EXPECT_EQ(f.readText("both.txt"), "from b");
}

TEST_F(FilesTest, RelativeRootGivesPathsThatResolveAgain) {
    engine::Files f;
    // The root is relative, yet the result must start with '/'. A relative result passed in again
    // would be searched for under the root a second time.
    f.addSearchRoot(fs::relative(m_a, fs::current_path()).string());
    const std::string full = f.fullPath("both.txt");
    ASSERT_FALSE(full.empty());
    EXPECT_EQ(full.front(), '/');
    EXPECT_EQ(f.fullPath(full), full);
    EXPECT_EQ(f.readText(full), "from a");
}

TEST_F(FilesTest, ReadDataTellsMissingFromEmpty) {
    writeFile(m_a + "empty.bin", "");
    // The explicit length of 4 keeps the zero byte, where a plain C string would end after "k".
    // The file thus tests that reading is binary and does not stop at a zero.
    writeFile(m_a + "bytes.bin", std::string("k\0\xffh", 4));
    engine::Files f;
    f.setSearchRoots({m_a, m_b});

    struct Case {
        const char* path;
        bool found;
        std::string bytes;
    };
    const Case cases[] = {
        {"bytes.bin", true, std::string("k\0\xffh", 4)},
        {"empty.bin", true, ""},
        {"missing.bin", false, ""},
        {"folder.txt", false, ""},
    };
    for (const Case& c : cases) {
        // Starts with old content, so a failed read must clear the vector and a successful one
        // must replace it rather than append.
        std::vector<uint8_t> out{1, 2, 3};
        EXPECT_EQ(f.readData(c.path, out), c.found) << c.path;
        EXPECT_EQ(std::string(out.begin(), out.end()), c.bytes) << c.path;
        // This overload gives an empty vector both for a missing file and for an empty one. Only
        // the bool above tells them apart.
        const std::vector<uint8_t> plain = f.readData(c.path);
        EXPECT_EQ(std::string(plain.begin(), plain.end()), c.bytes) << c.path;
    }
}

TEST_F(FilesTest, WritablePathEndsWithSlashAndIsCreated) {
    engine::Files f;
    EXPECT_TRUE(f.setWritablePath(scratch() + "save/nested"));
    EXPECT_EQ(f.writablePath(), scratch() + "save/nested/");
    EXPECT_TRUE(fs::is_directory(f.writablePath()));

    // A file in the way: the path is kept, the failure logged.
    writeFile(scratch() + "blocker", "x");
    m_log.clear();
    // "blocker" is a regular file, so no folder can be created beneath it.
    EXPECT_FALSE(f.setWritablePath(scratch() + "blocker/inner/"));
    EXPECT_EQ(f.writablePath(), scratch() + "blocker/inner/");
    EXPECT_EQ(m_log.size(), 1u);
}

TEST_F(FilesTest, DefaultWritablePathIsUnderTheDataHome) {
    const char* old = std::getenv("XDG_DATA_HOME");
    // Copied at once, because the setenv call below may invalidate the pointer that getenv
    // returned.
    const std::string saved = old ? old : "";
    ::setenv("XDG_DATA_HOME", (scratch() + "data").c_str(), 1);
    engine::Files f;
    // The path is asked for while the variable still points into the scratch folder. The variable
    // is restored before any check runs, and unset if it was not there at first.
    const std::string path = f.writablePath();
    if (old) {
        ::setenv("XDG_DATA_HOME", saved.c_str(), 1);
    } else {
        ::unsetenv("XDG_DATA_HOME");
    }
    EXPECT_EQ(path, scratch() + "data/kesh/");
    EXPECT_TRUE(fs::is_directory(path));
    writeFile(path + "probe", "ok");
    EXPECT_EQ(readFile(path + "probe"), "ok");
}

}  // namespace
