/*
 * Test doubles for the desktop platform. ScriptedDialogs answers each dialog from queues a test
 * fills beforehand, and records every message and every name a save dialog proposed.
 * RecordingEditor and RecordingHelp only note what they were asked to open or show. FakePlatform
 * bundles the three and builds a Platform from them. TempDir makes a randomly named directory
 * under the system temporary directory and removes it, with everything in it, when the object
 * goes.
 */
#pragma once
// Test doubles for the desktop: scripted dialog answers, an editor and a help viewer that only record.
#include <deque>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "common/platform_api.h"

struct RecordedMessage {
    std::string text;
    MsgButtons buttons;
    MsgIcon icon;
    std::string title;
};

class ScriptedDialogs : public Dialogs {
  public:
    std::deque<MsgAnswer> answers;  // taken in order; when empty, the first button is pressed
    // Answers of InputBox in order. A queued nullopt and an empty queue both read as a cancel.
    std::deque<std::optional<std::string>> inputs;
    // Answers of OpenFile, taken the same way as inputs.
    std::deque<std::optional<std::string>> files;
    std::vector<RecordedMessage> messages;
    std::deque<std::optional<std::string>> saveFiles;  // answers of SaveFile; cancelled when empty
    std::vector<std::string> proposedSaves;            // what each SaveFile proposed
    std::deque<std::optional<std::vector<std::string>>>
        fileLists;                                   // answers of OpenFiles; cancelled when empty
    std::deque<std::optional<std::string>> folders;  // answers of ChooseFolder; cancelled when empty

    MsgAnswer Message(const std::string& text, MsgButtons buttons, MsgIcon icon,
                      const std::string& title) override {
        // Every message is recorded before it is answered, scripted answers included, so a test
        // can check the text whatever the reply.
        messages.push_back({text, buttons, icon, title});
        if (!answers.empty()) {
            MsgAnswer a = answers.front();
            answers.pop_front();
            return a;
        }
        // With no scripted answer, the reply follows the buttons: Yes for YesNo and YesNoCancel,
        // Retry for RetryCancel, Ok for any other set.
        switch (buttons) {
            case MsgButtons::YesNo:
            case MsgButtons::YesNoCancel:
                return MsgAnswer::Yes;
            case MsgButtons::RetryCancel:
                return MsgAnswer::Retry;
            default:
                return MsgAnswer::Ok;
        }
    }
    std::optional<std::string> InputBox(const std::string&, const std::string&, const std::string&) override {
        if (inputs.empty()) return std::nullopt;
        auto v = inputs.front();
        inputs.pop_front();
        return v;
    }
    std::optional<std::string> OpenFile(const std::string&, const std::string&, const std::string&) override {
        if (files.empty()) return std::nullopt;
        auto v = files.front();
        files.pop_front();
        return v;
    }
    std::optional<std::vector<std::string>> OpenFiles(const std::string&, const std::string&,
                                                      const std::string&) override {
        return take(fileLists);
    }
    std::optional<std::string> ChooseFolder(const std::string&, const std::string&) override {
        return take(folders);
    }
    // Pops the front answer of any optional queue, or gives nullopt when the queue is empty;
    // InputBox and OpenFile do the same inline.
    template <typename T>
    static std::optional<T> take(std::deque<std::optional<T>>& queue) {
        if (queue.empty()) return std::nullopt;
        auto v = queue.front();
        queue.pop_front();
        return v;
    }
    std::optional<std::string> SaveFile(const std::string&, const std::string& proposed,
                                        const std::string&) override {
        // The proposed name is recorded before the answer is taken, so it is kept even when the
        // save is cancelled.
        proposedSaves.push_back(proposed);
        if (saveFiles.empty()) return std::nullopt;
        auto v = saveFiles.front();
        saveFiles.pop_front();
        return v;
    }
};

class RecordingEditor : public Editor {
  public:
    std::vector<std::string> opened;
    bool Open(const std::string& path) override {
        opened.push_back(path);
        // Every open reports success.
        return true;
    }
};

class RecordingHelp : public HelpViewer {
  public:
    std::vector<std::pair<std::string, std::string>> shown;
    void ShowTopic(const std::string& file, const std::string& key) override {
        shown.emplace_back(file, key);
    }
};

struct FakePlatform {
    ScriptedDialogs dialogs;
    RecordingEditor editor;
    RecordingHelp help;
    // Members initialise in declaration order, so dialogs, editor and help exist before platform
    // is built from them; keep platform last when adding members.
    Platform platform{dialogs, editor, help};
};

// A fresh directory under the system's temporary directory, removed with the object.
class TempDir {
  public:
    TempDir() {
        std::random_device rd;
        // Two random_device draws joined together make the name unlikely to clash with another
        // test's directory.
        path_ = std::filesystem::temp_directory_path() /
                ("rwtest-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(path_);
    }
    ~TempDir() {
        std::error_code ec;
        // The error_code overload ignores a failed removal instead of throwing from the
        // destructor.
        std::filesystem::remove_all(path_, ec);
    }
    // Copying is deleted so two objects can never remove the same directory.
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    // The directory with a trailing "/".
    std::string str() const { return path_.string() + "/"; }
    // The full path of `name` inside the directory; nothing is created.
    std::string file(const std::string& name) const { return (path_ / name).string(); }
    void write(const std::string& name, const std::string& contents) const {
        // The temporary stream is flushed and closed at the end of the statement; a failed open
        // writes nothing and raises no error.
        std::ofstream(path_ / name, std::ios::binary) << contents;
    }
    std::string read(const std::string& name) const {
        std::ifstream in(path_ / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // Copies a fixture file from tests/data (or any path) into this directory.
    void copyIn(const std::string& from, const std::string& name) const {
        // An existing file of that name is replaced; this copy_file overload throws
        // filesystem_error on failure.
        std::filesystem::copy_file(from, path_ / name, std::filesystem::copy_options::overwrite_existing);
    }

  private:
    std::filesystem::path path_;
};
