#pragma once
// The lexicon commands of verbatrix-cli: words, group, add, delete, usage,
// export and import. Each changes the lexicon exactly as Modify Main Lexicon
// does, through the same data layer.
#include <cstdint>
#include <ostream>
#include <string>

namespace vx::cli {

class Session;

// "Never Ignore", "Ignore on Expedited Search" or "Always Ignore", with
// " (user word)" for a user word.
std::string Ignore_State_Name(std::uint8_t state);

int List_Words(Session& session, std::ostream& out);
int Show_Group(Session& session, const std::string& word, std::ostream& out);
int Add_Word(Session& session, const std::string& word, const std::string& usage, std::ostream& out);
int Delete_Word_Command(Session& session, const std::string& word, std::ostream& out);
int Change_Usage(Session& session, const std::string& word, const std::string& usage, std::ostream& out);
int Export_User_Words(Session& session, const std::string& path, std::ostream& out);
int Import_User_Words(Session& session, const std::string& path, std::ostream& out, std::ostream& err);

}  // namespace vx::cli
