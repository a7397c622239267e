// The context model in the repository: made from the pinned corpus by the
// current training code and the current lexicon, and small enough to install.
#include "../../tools/context_model/training_inputs.h"
#include "common/context_model.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

namespace vx::test {
namespace {

TEST(ContextModelFile, WasMadeFromThePinnedCorpusByTheCurrentTrainingCodeAndLexicon)
{
    const std::string model = std::string(VX_TEST_SOURCE_DIR) + "/install/program/Model/context.vxm";
    std::string why;
    const auto read = context::ContextModel::Open(model, &why);
    ASSERT_NE(read, nullptr) << why;
    EXPECT_EQ(read->inputsHash(), context::Training_Inputs_Hash(VX_TEST_SOURCE_DIR))
        << "the corpus, the training code or the lexicon changed since the model was made: run "
           "scripts/train-context-model and commit its output";
    EXPECT_LE(std::filesystem::file_size(model), 32u << 20);

    // The training report beside it names the same inputs.
    char hash[40];
    std::snprintf(hash, sizeof hash, "Inputs hash: %016llx", static_cast<unsigned long long>(read->inputsHash()));
    const std::string report = readFile(std::string(VX_TEST_SOURCE_DIR) + "/install/program/Model/training-report.md");
    EXPECT_NE(report.find(hash), std::string::npos);
    EXPECT_NE(report.find(std::string(context::kCorpusPackage) + " (" + context::kCorpusIntegrity + ")"), std::string::npos);

    // The installation carries it as it is.
    EXPECT_EQ(readFile(stageDir() + "/" + context::kModelFile), readFile(model));
}

}  // namespace
}  // namespace vx::test
