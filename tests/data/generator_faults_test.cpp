// The data generators on a full disk and in a folder they may not write: each stops with its
// message, the files it had made before are whole, and no temporary file is left.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <map>
#include <string>
#include <vector>

#include "data_files.h"
#include "support/fault_child.h"

namespace {

struct Generator {
    const char* tool;
    const char* folder;  // the folder of the data folder it writes first
};

const std::vector<Generator> Generators = {
    {ZARV_MAKE_LEVELS, "FELDS"},
    {ZARV_MAKE_PICTURES, "Objects"},
    {ZARV_MAKE_AUDIO, "Sounds"},
};

// Every file under folder with its bytes.
std::map<std::string, std::string> Snapshot(const std::string& folder)
{
    std::map<std::string, std::string> files;
    for (const std::string& name : FilesUnder(folder)) files[name] = FileBytes(folder + "/" + name);
    return files;
}

TEST(GeneratorFaults, AFullDiskOrAReadOnlyFolderStopsTheGeneratorAndKeepsTheOldFiles)
{
    for (const Generator& g : Generators) {
        TempFolder data, log;
        ASSERT_EQ(RunGenerator(g.tool, ZARV_SOURCE_DIR "/data", data.Path()), 0) << g.tool;
        const auto before = Snapshot(data.Path());
        OpenToStrangers(data.Path());
        OpenToStrangers(log.Path());
        for (const WriterFault& fault : WriterFaults(1000)) {
            SCOPED_TRACE(std::string(g.tool) + ": " + fault.name);
            const std::string errors = log.Path() + "/stderr.txt";
            ChildResult r = RunUnderFault(fault, data.Path() + "/" + g.folder, [&] {
                int fd = open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
                if (fd >= 0) dup2(fd, STDERR_FILENO);
                execl(g.tool, g.tool, ZARV_SOURCE_DIR "/data", data.Path().c_str(), static_cast<char*>(nullptr));
                return std::string("cannot start the generator");
            });
            EXPECT_EQ(r.status, 1) << r.report;
            EXPECT_NE(FileBytes(errors).find("cannot write"), std::string::npos) << FileBytes(errors);
            EXPECT_EQ(Snapshot(data.Path()), before);
        }
    }
}

} // namespace
