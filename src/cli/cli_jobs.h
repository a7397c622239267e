#pragma once
// Runs the scan of many files in worker processes and hands the results back
// in the order of the files. Each worker is a process of its own, forked after
// the lexicon was loaded: it has its own copy of the program state, the lookup
// index and the document component, so nothing is shared between jobs but the
// counter that hands out the next file.
#include <cstdint>
#include <functional>
#include <map>
#include <string>

namespace vx::cli {

struct FileResult {
    std::string out;   // the lines for standard output, as one job prints them
    std::string err;   // the messages for standard error
    bool failed = false;
    std::int64_t words = 0;                  // words read
    std::int64_t found = 0;                  // words found
    std::map<int, std::int64_t> byRecord;    // found words by lexicon record
    std::string shown;  // the document's name when its input could not know it (Writer's document)
};

// The number of processors this process may run on.
int Available_Processors();

// work(i) for every i below count, in up to `jobs` worker processes;
// emit(i, result) in increasing i as the results come in. A worker that dies
// leaves its file failed with no message.
void Run_Jobs(std::size_t count, int jobs, const std::function<FileResult(std::size_t)>& work,
              const std::function<void(std::size_t, FileResult&)>& emit);

}  // namespace vx::cli
