#pragma once
// Writes every data file the game reads into one assets folder (path files,
// level task files of the three modes, the path colour file), then reads
// them all back through the game's readers and reports what is wrong.
#include <string>
#include <vector>

class ContentGenerator {
public:
    explicit ContentGenerator(std::string outDir);
    // 0 when every file was written and passed its check.
    int run();
    // Only the check, of the files already in the folder.
    int checkOnly();

private:
    bool writeData(const std::string& relative, const std::string& json, int type);
    void writePathFiles();
    void writeLevels();
    void checkAll();
    void begin();
    int report(const char* done);

    std::string m_out;
    std::vector<std::string> m_errors;
    int m_files = 0;
};
