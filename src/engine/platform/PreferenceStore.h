#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/Preferences.h"

namespace gobble {

/// The entries behind `Preferences`: all held in memory, and saved to one SQLite file in single transactions.
class PreferenceStore {
public:
    /// Loads the file. A damaged one is moved aside and the store starts empty.
    explicit PreferenceStore(std::filesystem::path file);
    ~PreferenceStore();

    const PreferenceValue* Find(std::string_view key) const;
    const std::map<std::string, PreferenceValue, std::less<>>& Entries() const { return _entries; }
    void Set(std::string_view key, PreferenceValue value);
    void Delete(std::string_view key);
    void DeleteAll();
    bool Save();

    /// What the player should be told since the last call. The store does not log by itself, because a log listener
    /// may use the preferences.
    std::vector<std::string> TakeProblems();

private:
    class Database;

    void Load();
    void LoadWithoutWriting(const std::string& cause);
    void ReplaceDamagedFile(const std::string& cause);
    void WriteChanges();

    std::filesystem::path _file;
    std::unique_ptr<Database> _database;
    std::map<std::string, PreferenceValue, std::less<>> _entries;
    std::set<std::string> _changedKeys;
    bool _isCleared = false;  // the next save begins by emptying the file
    bool _isPartial = false;  // the file may hold more than was read; saving would put defaults over real progress
    bool _isFailing = false;  // the last save failed and said so
    std::vector<std::string> _problems;
};

}  // namespace gobble
