// The table engine against a model of its promises, with write failures
// injected. Each seed makes one random sequence of appends, puts (memos
// among them), key renames, moves, seeks, commits, unlocks, closes and
// reopens, exclusive or shared. A shared table is open in two work areas,
// each step drawn in one of them, and a second program (model_child.cpp)
// renames and appends between the steps, also while a record appended here
// waits to be written; a write fails as a full disk or a file size limit
// fails it. The model follows what each call reported: a memo that failed
// spoils its record's change, which the record's next write drops and
// reports; a commit that failed leaves its records waiting, written by the
// next; while an appended record waits, an append in the other area is
// refused and the other program's waits for it; a lock keeps the other area
// out. After every step it checks what the promises say: each work area
// shows what the model holds, every change reported done is in the file
// whole (read by another program: after every step of a shared table, after
// each close of an exclusive one), a change reported failed left nothing of
// itself, every other change was kept, the table opens, and every order
// walks its records in key order.
//
// Natively the failure comes at a random write call (write_wall.h): the
// seed picks the table, its memo file or its bag, the call, a full disk or
// a file size limit and the room left; a later step may free the disk. Run
// under with_file_size_limit.sh (natively, and on the Windows build under
// Wine) every file stops at its limit instead (BRI_FILE_SIZE_LIMIT: 16 KiB
// as CMake runs it), each seed starting its files at random distances from it.
//
// A failing seed is printed with its steps; BRI_MODEL_SEED=N runs that seed
// alone, the same way. BRI_MODEL_SEEDS=N runs N seeds from
// BRI_MODEL_FIRST_SEED (1 by default): CI runs a few, a long run by hand
// many more.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "child_program.h"
#include "platform/runtime/testing/scratch_folder.h"
#include "platform/tables/table_error.h"
#include "platform/tables/work_areas.h"

#ifndef _WIN32
#include "write_wall.h"
#endif

namespace brinsolate::tables::testing {
namespace {

// ---- the second program ----

constexpr int kChildDone = 0, kChildRefused = 3, kChildNotWritten = 4;

// model_child.cpp, started once and handed each change through its folder.
// It is started before any table is open here: it would inherit their files,
// and with them this program's locks of them.
class SecondProgram {
public:
    explicit SecondProgram(std::filesystem::path folder) : folder_(std::move(folder)) { Start(); }
    ~SecondProgram() {
        if (!started_) return;
        Send({"quit"});
        ExitCode(child_);
    }
    SecondProgram(const SecondProgram&) = delete;
    SecondProgram& operator=(const SecondProgram&) = delete;

    // Makes the change; answers the program's code (model_child.cpp), -1 when it does not answer.
    int Change(const std::vector<std::string>& words) {
        Send(words);
        return Answer();
    }
    // Hands the program a change, without waiting for it.
    void Send(const std::vector<std::string>& words) {
        {
            std::ofstream out(folder_ / "request.tmp", std::ios::binary);
            for (const std::string& word : words) out << word << "\n";
            out << ".\n";
        }
        std::filesystem::rename(folder_ / "request.tmp", folder_ / "request");
    }
    // Waits for the program to come to the append it was handed; false when it does not.
    bool AtAppend() {
        return started_ && Within([&] { return std::filesystem::exists(folder_ / "appending"); });
    }
    // Waits for the answer to the change handed: the program's code, -1 when it does not answer.
    int Answer() {
        const std::filesystem::path answer = folder_ / "answer";
        std::vector<std::string> lines;
        const bool answered = started_ && Within([&] {
                                  lines.clear();
                                  if (std::filesystem::exists(answer)) {
                                      std::ifstream in(answer, std::ios::binary);
                                      for (std::string line; std::getline(in, line);) lines.push_back(line);
                                  }
                                  return lines.size() == 3 && lines[2] == ".";
                              });
        if (!answered) return -1;
        std::filesystem::remove(answer);
        std::filesystem::remove(folder_ / "appending");
        failure_ = lines[1];
        return std::atoi(lines[0].c_str());
    }
    // What failed in the last change.
    const std::string& Failure() const { return failure_; }

private:
    bool Start() {
        std::filesystem::create_directories(folder_);
        child_ = StartChild(BRI_MODEL_CHILD, {"serve", folder_.string()});
        started_ = child_ != -1;
        return started_;
    }
    // Whether `done` comes true within a minute.
    static bool Within(const std::function<bool()>& done) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!done()) {
            if (std::chrono::steady_clock::now() > until) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    std::filesystem::path folder_;
    bool started_ = false;
    Child child_ = -1;
    std::string failure_;
};

// ---- the run's settings ----

struct Settings {
    uint64_t first = 1;
    int seeds = 0;
    int steps = 0;
};

Settings FromEnvironment(int seeds, int steps) {
    const auto number = [](const char* name, uint64_t otherwise) {
        const char* text = std::getenv(name);
        return text && *text ? std::strtoull(text, nullptr, 10) : otherwise;
    };
    Settings s;
    s.first = number("BRI_MODEL_FIRST_SEED", 1);
    s.seeds = int(number("BRI_MODEL_SEEDS", uint64_t(seeds)));
    s.steps = int(number("BRI_MODEL_STEPS", uint64_t(steps)));
    if (const char* one = std::getenv("BRI_MODEL_SEED"); one && *one) {
        s.first = std::strtoull(one, nullptr, 10);
        s.seeds = 1;
    }
    return s;
}

// The numbers a seed draws: mt19937_64's output is fixed by the standard, and
// the ranges are made here, so a seed draws the same natively and on Windows.
class Draw {
public:
    explicit Draw(uint64_t seed) : engine_(seed) {}
    uint64_t Below(uint64_t n) { return n ? engine_() % n : 0; }
    bool Chance(int percent) { return Below(100) < uint64_t(percent); }

private:
    std::mt19937_64 engine_;
};

// ---- the table ----

struct Rec {
    double id = 0;
    std::string name, note, remark;
    bool operator==(const Rec&) const = default;
};

std::string Show(const Rec& r) {
    const auto memo = [](const std::string& text) {
        return text.empty() ? std::string("\"\"")
                            : "\"" + text.substr(0, 12) + "\"(" + std::to_string(text.size()) + ")";
    };
    std::ostringstream out;
    out << "{" << r.id << " \"" << r.name << "\" " << memo(r.note) << " " << memo(r.remark) << "}";
    return out.str();
}

constexpr int kId = 1, kName = 2, kNote = 3, kRemark = 4;
constexpr size_t kNameLength = 12;

// The table of a seed: PAD (never put: blank) makes its records wide, and
// the order WIDE reads part of it, so the seed draws which of the table and
// its bag grows faster.
struct Shape {
    size_t pad = 200, wide = 200;  // PAD's length, and how much of it WIDE's key reads

    std::vector<FieldDef> Fields() const {
        return {{"ID", 'N', 6, 0},
                {"NAME", 'C', 12, 0},
                {"NOTE", 'M', 10, 0},
                {"REMARK", 'M', 10, 0},
                {"PAD", 'C', int(pad), 0}};
    }
    // Every kind of order: a text, a number, an upper-cased text for a FOR
    // condition, a wide key and a descending one. The first is NAME.
    std::vector<TagDefinition> Tags() const {
        return {
            {"NAME", "NAME", "", false},
            {"ID", "ID", "", false},
            {"BIG", "UPPER(NAME)", "ID >= 500", false},
            {"WIDE", "NAME + LEFT(PAD, " + std::to_string(wide) + ")", "", false},
            {"DOWN", "NAME", "", true},
        };
    }
    size_t RecordBytes() const { return 1 + 6 + 12 + 10 + 10 + pad; }
    // Of a record's keys in the bag, about.
    size_t KeyBytes() const { return 4 * 5 + 12 + 8 + 12 + 12 + wide + 12; }
};

std::string Padded(const std::string& text, size_t length) {
    std::string padded = text.substr(0, length);
    padded.resize(length, ' ');
    return padded;
}

std::string Upper(std::string text) {
    for (char& c : text) c = char(std::toupper(uint8_t(c)));
    return text;
}

// The record numbers an order walks for these records: by key, equal keys in record order.
std::vector<uint32_t> OrderOf(const std::vector<Rec>& records, const TagDefinition& tag) {
    struct Entry {
        std::string text;
        double number;
        uint32_t recno;
    };
    std::vector<Entry> entries;
    for (uint32_t i = 0; i < records.size(); ++i) {
        const Rec& r = records[i];
        if (tag.name == "BIG" && !(r.id >= 500)) continue;
        const std::string name = Padded(r.name, kNameLength);
        // WIDE's key goes on with blanks (PAD's), which sort as NAME's padding does.
        entries.push_back({tag.name == "BIG" ? Upper(name) : name, r.id, i + 1});
    }
    const bool byNumber = tag.name == "ID";
    std::stable_sort(entries.begin(), entries.end(), [&](const Entry& a, const Entry& b) {
        if (byNumber) return a.number < b.number;
        return tag.descending ? a.text > b.text : a.text < b.text;
    });
    std::vector<uint32_t> recnos;
    for (const Entry& e : entries) recnos.push_back(e.recno);
    return recnos;
}

Rec ReadRecord(WorkArea& t) {
    const auto text = [&](int field) { return std::get<std::string>(t.Get(field)); };
    std::string name = text(kName);
    name.erase(name.find_last_not_of(' ') + 1);
    return {std::get<double>(t.Get(kId)), name, text(kNote), text(kRemark)};
}

std::string Joined(const std::vector<uint32_t>& recnos) {
    std::string out;
    for (uint32_t r : recnos) {
        if (!out.empty()) out += ' ';
        out += std::to_string(r);
    }
    return out;
}

bool Begins(const std::string& text, const std::string& with) { return text.rfind(with, 0) == 0; }

// ---- how a write fails ----

// Natively, a write call the seed picks meets a full disk or a file size
// limit (write_wall.h); under with_file_size_limit.sh every file stops at
// the limit from the start, for every program.
class Injection {
public:
    explicit Injection(const std::string& folder) : folder_(folder) {
        if (const char* limit = std::getenv("BRI_FILE_SIZE_LIMIT")) limit_ = std::strtoull(limit, nullptr, 10);
    }

    // Under a file size limit for every program, the limit; 0 otherwise.
    uint64_t Limit() const { return limit_; }
    // Draws the write that fails next, from now on: natively a call of the
    // table, its memo file or its bag, now and then none.
    std::string Arm(Draw& draw) {
        if (limit_) return "every file stops at " + std::to_string(limit_) + " bytes";
#ifndef _WIN32
        wall_.reset();
        if (draw.Chance(10)) return "no write fails";
        const char* files[] = {"MODEL.DBF", "MODEL.FPT", "MODEL.CDX"};
        const std::string file = files[draw.Below(3)];
        const int call = 1 + int(draw.Below(40));
        const auto kind = draw.Chance(50) ? WriteWall::Kind::FullDisk : WriteWall::Kind::FileSizeLimit;
        const uint64_t room = draw.Chance(30) ? 0 : draw.Below(400);
        wall_.emplace(folder_, file, call, kind, room);
        return std::string(kind == WriteWall::Kind::FullDisk ? "a full disk" : "a file size limit") + " at write " +
               std::to_string(call) + " of " + file + ", " + std::to_string(room) + " bytes of room";
#else
        (void)draw;
        return "no write fails";
#endif
    }
    // Answers whether there was a wall to take away.
    bool Free() {
#ifndef _WIN32
        if (wall_ && wall_->Standing()) {
            wall_->Free();
            return true;
        }
#endif
        return false;
    }
    // A write may fail now.
    bool Standing() const {
#ifndef _WIN32
        if (wall_) return wall_->Standing();
#endif
        return limit_ != 0;
    }
    // Whether the wall may come back: it was met and freed.
    bool Freed() const {
#ifndef _WIN32
        return wall_ && !wall_->Standing() && wall_->Cut() > 0;
#else
        return false;
#endif
    }
    // A write of the other program may fail too.
    bool ForEveryProgram() const { return limit_ != 0; }

private:
    std::string folder_;
    uint64_t limit_ = 0;
#ifndef _WIN32
    std::optional<WriteWall> wall_;
#endif
};

// ---- one seed's run ----

struct Broken {
    std::string what;
};

// What the runs met, summed over the seeds.
struct Tally {
    int seeds = 0, walled = 0, memoFailures = 0, drops = 0, tableFailures = 0, failedCloses = 0, otherChanges = 0,
        otherRefused = 0, otherWaited = 0, areaRefusals = 0;
    std::string Describe() const {
        std::ostringstream out;
        out << seeds << " seeds, " << walled << " with a write that failed: " << memoFailures << " memos failed, "
            << drops << " changes dropped, " << tableFailures << " table writes failed (" << failedCloses
            << " at a close), " << otherChanges << " changes of the other program (" << otherRefused << " refused, "
            << otherWaited << " appends waiting for ours), " << areaRefusals
            << " appends and locks refused for the other area";
        return out.str();
    }
};

// A work area of the table as the model holds it: a shared table is open in
// two areas of this program, an exclusive one in one.
struct AreaModel {
    std::string alias;
    WorkArea* t = nullptr;
    uint32_t recno = 0;
    bool eof = true;
    bool dirty = false;  // the record is changed (its buffer), or spoiled
    Rec buffer;
    std::set<int> spoiled;  // memo fields whose put failed
    std::set<uint32_t> locks;
    bool viewKnown = true;  // false: it may show its record as read before another's change
};

class SeedRun {
public:
    // `other` makes the second program's changes; none: no second program.
    SeedRun(uint64_t seed, std::filesystem::path dir, SecondProgram* other, Tally& tally)
        : draw_(seed),
          dir_(std::move(dir)),
          table_((dir_ / "MODEL.DBF").string()),
          injection_(dir_.string()),
          other_(other),
          tally_(tally) {}

    // Answers what broke, or nothing.
    std::optional<std::string> Go(int steps) {
        try {
            Setup();
            Note(injection_.Arm(draw_));
            Reopen();
            for (step_ = 1; step_ <= steps; ++step_) {
                Step();
                Check();
            }
            Close();
            return std::nullopt;
        } catch (const Broken& b) {
            return "step " + std::to_string(step_) + ": " + b.what;
        } catch (const TableError& e) {
            return "step " + std::to_string(step_) + ": the table failed where it may not: " + std::string(e.what());
        }
    }
    std::string Trace() const { return trace_.str(); }

private:
    enum class Write { Nothing, Drop, Record };

    void Note(const std::string& what) { trace_ << "  " << step_ << ": " << what << "\n"; }
    void Expect(bool holds, const std::string& what) {
        if (!holds) throw Broken{what};
    }
    template <class Call>
    std::optional<std::string> Try(const std::string& what, Call call) {
        const std::string said = (open_.size() > 1 ? at_->alias + ": " : "") + what;
        try {
            call();
            Note(said + ": done");
            return std::nullopt;
        } catch (const TableError& e) {
            Note(said + ": " + e.what());
            return std::string(e.what());
        }
    }

    // ---- drawing values ----
    std::string Name() {
        static const char letters[] = "aAbBc";
        std::string name(1 + draw_.Below(6), ' ');
        for (char& c : name) c = letters[draw_.Below(5)];
        return name;
    }
    double Id() { return double(1 + draw_.Below(999)); }
    std::string Memo(size_t longest = 3000) {
        const uint64_t kind = draw_.Below(10);
        const size_t length = kind < 2 ? 0 : kind < 7 ? 1 + draw_.Below(100) : 1 + draw_.Below(longest);
        std::string text = "m" + std::to_string(++memos_) + ":";
        text.resize(std::max(length, text.size()), char('a' + memos_ % 26));
        return length == 0 ? std::string() : text;
    }

    // ---- the table at the start: created, with its orders and some records ----
    void Setup() {
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        shape_.pad = 40 + draw_.Below(261);
        shape_.wide = 1 + draw_.Below(shape_.pad);
        tags_ = shape_.Tags();
        WorkAreas areas;
        areas.Create(table_, shape_.Fields());
        WorkArea& t = areas.Use(table_, "", false, false);
        for (const TagDefinition& tag : tags_) t.CreateOrder(WorkArea::StructuralBagPath(table_), tag);
        // Under a file size limit the table or its bag, whichever grows
        // faster, and the memo file start at random distances from it.
        const uint64_t limit = injection_.Limit();
        const uint64_t records = limit ? UINT64_MAX : draw_.Below(12);
        const uint64_t near = limit ? limit - draw_.Below(std::max(shape_.RecordBytes(), shape_.KeyBytes()) * 6) : 0;
        const auto size = [&](const char* name) { return std::filesystem::file_size(dir_ / name); };
        for (uint64_t i = 0; i < records; ++i) {
            if (limit &&
                std::max(size("MODEL.DBF") + shape_.RecordBytes(), size("MODEL.CDX") + 2 * shape_.KeyBytes()) > near)
                break;
            Rec r{Id(), Name(), limit ? "" : Memo(300), ""};
            t.Append(false);
            t.Put(kId, r.id);
            t.Put(kName, r.name);
            t.Put(kNote, r.note);
            if (limit) t.Commit();
            disk_.push_back(r);
        }
        if (limit && !disk_.empty()) {
            disk_[0].note = std::string(draw_.Below(limit - 1024), 'p');
            t.GoTo(1);
            t.Put(kNote, disk_[0].note);
        }
        areas.CloseAll();
        Note("set up with " + std::to_string(disk_.size()) + " records of " + std::to_string(shape_.RecordBytes()) +
             " bytes, order WIDE reading " + std::to_string(shape_.wide) + " of PAD");
    }

    // ---- the model's moves ----
    void Phantom() {
        at_->recno = uint32_t(held_.size() + 1);
        at_->eof = true;
        at_->buffer = Rec{};
    }
    void Land(uint64_t recno) {
        if (recno >= 1 && recno <= held_.size()) {
            at_->recno = uint32_t(recno);
            at_->eof = false;
            at_->buffer = held_[recno - 1];
        } else {
            Phantom();
        }
        at_->viewKnown = true;
    }
    // What an area standing on the record reads: a record gone (an appended
    // one another area dropped) reads blank.
    Rec Shown(uint32_t recno) const { return recno <= held_.size() ? held_[recno - 1] : Rec{}; }
    // The record changed under the areas standing on it (but the writer's):
    // each shows it as read before, until it moves.
    void Touched(uint32_t recno, const AreaModel* writer) {
        for (AreaModel& area : open_)
            if (&area != writer && area.recno == recno && !area.dirty) area.viewKnown = false;
    }
    // The area holding the record's lock; none.
    const AreaModel* LockHolder(uint32_t recno) const {
        for (const AreaModel& area : open_)
            if (area.locks.count(recno)) return &area;
        return nullptr;
    }

    Write Pending() const { return !at_->dirty ? Write::Nothing : at_->spoiled.empty() ? Write::Record : Write::Drop; }

    std::string DropText() const {
        const std::string which = std::to_string(at_->recno) + " of " + at_->alias + " is not written";
        return untaken_ == at_ ? "Record " + which : "The change of record " + which;
    }

    // A write that failed must be one a full disk or a file size limit can fail.
    // A table write that failed left the file its records and their end mark.
    void ExpectWriteFailure(const std::string& failure) {
        Expect(Begins(failure, "Cannot write ") && injection_.Standing(),
               "a failure no injected write explains: " + failure);
        if (!walled_) ++tally_.walled;
        walled_ = true;
        if (Begins(failure, "Cannot write " + table_)) {
            ++tally_.tableFailures;
            const uint64_t bytes = HeaderBytes() + disk_.size() * shape_.RecordBytes() + 1;
            // The table let go, the other program's append that waited for it may follow at once.
            Expect(FileBytes("MODEL.DBF") == bytes || letGo_, "a failed write left the table " +
                                                                  std::to_string(FileBytes("MODEL.DBF")) +
                                                                  " bytes, not its records' " + std::to_string(bytes));
        } else {
            ++tally_.memoFailures;
        }
    }
    uint64_t HeaderBytes() const { return 32 + 32 * shape_.Fields().size() + 1; }
    uint64_t FileBytes(const char* name) const {
        std::error_code ec;
        const auto bytes = std::filesystem::file_size(dir_ / name, ec);
        return ec ? 0 : uint64_t(bytes);
    }

    // The record's change a failed memo spoiled is dropped and reported: an
    // appended record the table never took goes, with its lock.
    void ApplyDrop(const std::optional<std::string>& failure) {
        Expect(
            failure && failure->find(DropText()) != std::string::npos,
            "the spoiled change is reported dropped (\"" + DropText() + "\"), reported: " + failure.value_or("done"));
        ++tally_.drops;
        if (untaken_ == at_) {
            held_.pop_back();
            untaken_ = nullptr;
            at_->locks.erase(at_->recno);
            Phantom();
        } else {
            at_->buffer = held_[at_->recno - 1];
        }
        at_->dirty = false;
        at_->spoiled.clear();
    }

    // The table takes the area's record: a record in the file is written over
    // at once; in a shared table the write is a commit, which `failure` may
    // report failed (the record then waits, and the area keeps it changed).
    // Answers whether the call went on.
    bool ApplyRecordWrite(const std::optional<std::string>& failure) {
        const uint32_t recno = at_->recno;
        held_[recno - 1] = at_->buffer;
        if (untaken_ == at_) untaken_ = nullptr;
        if (recno <= disk_.size()) disk_[recno - 1] = at_->buffer;
        Touched(recno, at_);
        if (shared_) {
            if (failure) {
                ExpectWriteFailure(*failure);
                return false;
            }
            disk_ = UntakenLeftOut();
        }
        at_->dirty = false;
        return true;
    }

    // A call that first writes the area's record, then does its own part
    // (`rest`, applied to the model once the call got so far).
    void Writing(const std::string& what, const std::function<void()>& call, const std::function<void()>& rest) {
        const Write write = Pending();
        const auto failure = Try(what, call);
        if (write == Write::Drop) return ApplyDrop(failure);
        if (write == Write::Record && !ApplyRecordWrite(failure)) return;
        Expect(!failure, what + " failed: " + failure.value_or(""));
        rest();
    }

    // ---- the steps, each in one of the areas ----
    void Step() {
        at_ = &open_[draw_.Below(open_.size())];
        // While a record appended here waits, the other program now and then
        // appends, and the other area now and then goes to that record.
        if (untaken_ && shared_ && other_ && draw_.Chance(10)) return ChildAppend();
        if (untaken_ && untaken_ != at_ && draw_.Chance(15)) return GoTo(held_.size());
        const uint64_t pick = draw_.Below(100);
        if (pick < 20) return Append();
        if (pick < 42) return PutFields();
        if (pick < 50) return GoTo();
        if (pick < 57) return Skip();
        if (pick < 60) return TopOrBottom();
        if (pick < 65) return Seek();
        if (pick < 74) return Commit();
        if (pick < 78) return UnlockAll();
        if (pick < 83) return CloseAndReopen();
        if (pick < 88) return shared_ && other_ ? ChildRename() : Commit();
        if (pick < 91) return shared_ && other_ ? ChildAppend() : Append();
        if (pick < 94) return Walk();
        if (pick < 97) return FreeDisk();
        return PutOnPhantom();
    }

    void Append() {
        const bool release = draw_.Chance(50);
        const Write write = Pending();
        bool appended = false;
        const std::string what = std::string("append") + (release ? ", releasing the locks" : "");
        const auto failure = Try(what, [&] { appended = at_->t->Append(release); });
        if (write == Write::Drop) {
            ApplyDrop(failure);
            if (release) at_->locks.clear();  // the locks go with the dropped change
            return;
        }
        if (write == Write::Record && !ApplyRecordWrite(failure)) return;
        Expect(!failure, "the append failed: " + failure.value_or(""));
        if (release) at_->locks.clear();
        // Another area's appended record waits: a record after it could reach the file only with it.
        if (untaken_) {
            ++tally_.areaRefusals;
            return Expect(!appended, "an append went through while " + untaken_->alias + "'s appended record waits");
        }
        Expect(appended, "the append was refused");
        held_.push_back(Rec{});
        untaken_ = at_;
        Land(held_.size());
        at_->dirty = true;
        if (shared_) at_->locks.insert(at_->recno);
        Put(kId, Id());
        Put(kName, Name());
        if (draw_.Chance(60)) Put(kNote, Memo());
        if (draw_.Chance(25)) Put(kRemark, Memo());
    }

    // Locks the area's record; answers whether it may. Another area's lock
    // keeps it out, and so does a record gone (an appended one another area
    // dropped): its number is the next append's, whose area locks it.
    bool Lock() {
        const uint32_t recno = at_->recno;
        bool locked = false;
        const auto failure = Try("lock record " + std::to_string(recno), [&] { locked = at_->t->LockRecord(recno); });
        Expect(!failure, "locking failed: " + failure.value_or(""));
        const AreaModel* holder = LockHolder(recno);
        if ((holder && holder != at_) || recno > held_.size()) {
            ++tally_.areaRefusals;
            Expect(!locked, "record " + std::to_string(recno) + " was locked, though " +
                                (holder ? holder->alias + " holds it" : "it is gone"));
            return false;
        }
        Expect(locked, "the record lock was refused");
        at_->locks.insert(recno);
        if (!at_->dirty) Land(recno);  // read again, as the last holder left it
        return true;
    }

    void Put(int field, const std::string& text) { Put(field, FieldValue(text)); }
    void Put(int field, double number) { Put(field, FieldValue(number)); }
    void Put(int field, const FieldValue& value) {
        static const char* names[] = {"", "ID", "NAME", "NOTE", "REMARK"};
        std::string shown = std::holds_alternative<double>(value) ? std::to_string(std::get<double>(value))
                                                                  : std::get<std::string>(value).substr(0, 16);
        const uint64_t memos = FileBytes("MODEL.FPT");
        const auto failure = Try(std::string("put ") + names[field] + " " + shown, [&] { at_->t->Put(field, value); });
        if (field == kNote || field == kRemark) {
            if (failure) {
                ExpectWriteFailure(*failure);
                Expect(FileBytes("MODEL.FPT") == memos, "a memo that failed left the memo file " +
                                                            std::to_string(FileBytes("MODEL.FPT")) + " bytes, not " +
                                                            std::to_string(memos));
                at_->spoiled.insert(field);
                at_->dirty = true;
                return;
            }
            at_->spoiled.erase(field);
            (field == kNote ? at_->buffer.note : at_->buffer.remark) = std::get<std::string>(value);
        } else {
            Expect(!failure, "a put of a field failed: " + failure.value_or(""));
            if (field == kId) at_->buffer.id = std::get<double>(value);
            if (field == kName) at_->buffer.name = std::get<std::string>(value);
        }
        at_->dirty = true;
    }

    void PutFields() {
        if (at_->eof) return GoTo();
        if (shared_ && !Lock()) return PutUnlocked();
        const int puts = 1 + int(draw_.Below(3));
        for (int i = 0; i < puts; ++i) {
            switch (draw_.Below(4)) {
                case 0: Put(kId, Id()); break;
                case 1: Put(kName, Name()); break;
                case 2: Put(kNote, Memo()); break;
                default: Put(kRemark, Memo()); break;
            }
        }
    }

    // A put without the record's lock is refused, and so is one on a record gone.
    void PutUnlocked() {
        const bool gone = at_->recno > held_.size();
        const std::string says = gone ? std::string("No current record")
                                      : "Record " + std::to_string(at_->recno) + " of " + at_->alias + " is not locked";
        const auto failure = Try("put NAME", [&] { at_->t->Put(kName, std::string("none")); });
        Expect(failure && Begins(*failure, says),
               std::string("a put ") + (gone ? "on a record gone" : "without the lock") + " is refused (\"" + says +
                   "\"), reported: " + failure.value_or("done"));
    }

    void PutOnPhantom() {
        if (!at_->eof) return Skip();
        const auto failure = Try("put on the phantom record", [&] { at_->t->Put(kName, std::string("none")); });
        Expect(failure && Begins(*failure, "No current record"), "a put on the phantom record is refused");
    }

    void GoTo() { GoTo(draw_.Below(held_.size() + 3)); }  // 0 and past the end too
    void GoTo(uint64_t recno) {
        Writing(
            "go to " + std::to_string(recno), [&] { at_->t->GoTo(uint32_t(recno)); }, [&] { Land(recno); });
    }

    void Skip() {
        const int64_t count = int64_t(draw_.Below(7)) - 3;
        Writing(
            "skip " + std::to_string(count), [&] { at_->t->Skip(count); },
            [&] {
                if (count == 0) return Land(at_->recno);
                const int64_t target = int64_t(at_->recno) + count;
                if (target < 1) return Land(1);
                Land(uint64_t(std::min<int64_t>(target, int64_t(held_.size()) + 1)));
            });
    }

    void TopOrBottom() {
        const bool top = draw_.Chance(50);
        Writing(
            top ? "go top" : "go bottom", [&] { top ? at_->t->GoTop() : at_->t->GoBottom(); },
            [&] { Land(top ? 1 : held_.size()); });
    }

    void Seek() {
        // Mostly a name the table holds (a prefix of it now and then), else any.
        std::string name = Name();
        if (!held_.empty() && draw_.Chance(70)) {
            name = held_[draw_.Below(held_.size())].name;
            if (draw_.Chance(30) && name.size() > 1) name.resize(name.size() - 1);
        }
        bool found = false;
        Writing(
            "seek \"" + name + "\" in NAME",
            [&] {
                at_->t->SetOrder("NAME");
                found = at_->t->Seek(name, false, false);
                at_->t->SetOrder(0);
            },
            [&] {
                // The first record in the order whose key begins with the name.
                for (const uint32_t recno : OrderOf(UntakenLeftOut(), tags_[0])) {
                    if (Begins(Padded(held_[recno - 1].name, kNameLength), name)) {
                        Expect(found,
                               "seek \"" + name + "\" found nothing; record " + std::to_string(recno) + " has it");
                        return Land(recno);
                    }
                }
                Expect(!found, "seek \"" + name + "\" found a record; none has it");
                Land(0);
            });
    }

    // The records the orders hold: all the table holds but an appended record never written.
    std::vector<Rec> UntakenLeftOut() const {
        std::vector<Rec> records = held_;
        if (untaken_) records.pop_back();
        return records;
    }

    void Commit() {
        Committing("commit", [&] { at_->t->Commit(); });
    }

    // A commit or a close: the area's record, then the table.
    void Committing(const std::string& what, const std::function<void()>& call) {
        const Write write = Pending();
        const auto failure = Try(what, call);
        if (write == Write::Drop) {
            ApplyDrop(failure);
            // The table is written still; a write of it that failed too is named first.
            if (Begins(*failure, "Cannot write ")) return ExpectWriteFailure(*failure);
            disk_ = UntakenLeftOut();
            return;
        }
        if (write == Write::Record && !ApplyRecordWrite(failure)) return;
        if (failure) return ExpectWriteFailure(*failure);
        disk_ = UntakenLeftOut();
    }

    void UnlockAll() {
        const Write write = Pending();
        const auto failure = Try("unlock all", [&] { at_->t->UnlockAll(); });
        if (write == Write::Drop) {
            ApplyDrop(failure);
            at_->locks.clear();  // the locks go with the dropped change
            return;
        }
        if (write == Write::Record && !ApplyRecordWrite(failure)) return;
        Expect(!failure, "unlock all failed: " + failure.value_or(""));
        at_->locks.clear();
    }

    // Closes the areas one by one, each committing its record and the table;
    // with the last goes what a failed close left waiting (and the locks).
    // `otherWaits`: the other program waits for our append lock, and may
    // write the table as soon as the last area lets it go.
    void CloseAreas(bool otherWaits = false) {
        for (AreaModel& area : open_) {
            at_ = &area;
            letGo_ = otherWaits && &area == &open_.back();
            const int failures = tally_.tableFailures;
            Committing("close", [&] { areas_.Close(area.t->Number()); });
            if (tally_.tableFailures > failures) ++tally_.failedCloses;
            area.locks.clear();
        }
        letGo_ = false;
        open_.clear();
        at_ = untaken_ = nullptr;
        held_ = disk_;
    }

    void Close() {
        if (open_.empty()) return;
        CloseAreas();
        CheckFile("after the close");
    }

    // A shared table opens in two areas, an exclusive one in one.
    void Reopen() {
        shared_ = draw_.Chance(50);
        held_ = disk_;
        open_.assign(shared_ ? 2 : 1, AreaModel{});
        for (size_t i = 0; i < open_.size(); ++i) {
            at_ = &open_[i];
            at_->alias = i == 0 ? "MODEL" : "TWIN";
            const auto failure = Try(std::string("open ") + (shared_ ? "shared" : "exclusive"),
                                     [&] { at_->t = &areas_.Use(table_, at_->alias, shared_, false); });
            Expect(!failure, "the table does not open: " + failure.value_or(""));
            Land(1);
        }
    }

    void CloseAndReopen() {
        Close();
        Reopen();
    }

    // The disk is freed, or, freed before, meets a wall again.
    void FreeDisk() {
        if (injection_.Free()) return Note("the disk is freed");
        if (injection_.Freed() && draw_.Chance(50)) return Note(injection_.Arm(draw_));
        Commit();
    }

    // ---- the second program ----
    void ChildRename() {
        if (disk_.empty()) return;
        const uint32_t recno = uint32_t(1 + draw_.Below(disk_.size()));
        const std::string name = Name();
        const int code = other_->Change({"rename", table_, std::to_string(recno), name});
        Note("the other program renames record " + std::to_string(recno) + " \"" + name +
             "\": " + std::to_string(code) + " " + other_->Failure());
        ++tally_.otherChanges;
        if (LockHolder(recno)) {
            ++tally_.otherRefused;
            return Expect(code == kChildRefused, "the other program took a record locked here");
        }
        if (code == kChildNotWritten && injection_.ForEveryProgram()) return;
        Expect(code == kChildDone, "the other program's rename ended " + std::to_string(code));
        disk_[recno - 1].name = held_[recno - 1].name = name;
        Touched(recno, nullptr);
    }

    void ChildAppend() {
        if (untaken_ && held_.size() == disk_.size() + 1) return ChildAppendWhileOursWaits();
        // Records written here wait to be counted (a commit failed): the
        // other would wait for our append lock until it gives up.
        if (held_.size() > disk_.size()) return ChildRename();
        const Rec r{Id(), Name(), Memo(150), ""};
        const int code = other_->Change({"append", table_, std::to_string(int(r.id)), r.name, r.note});
        Note("the other program appends " + Show(r) + ": " + std::to_string(code) + " " + other_->Failure());
        ApplyChildAppend(r, code);
    }

    // The other program appends while the record appended in one area here
    // waits: it waits for our append lock, which goes once our record is
    // written or dropped (or the table let go, when its write failed), and
    // its record follows.
    void ChildAppendWhileOursWaits() {
        const Rec r{Id(), Name(), Memo(150), ""};
        other_->Send({"append", table_, std::to_string(int(r.id)), r.name, r.note});
        Expect(other_->AtAppend(), "the other program did not come to its append");
        Note("the other program appends " + Show(r) + " while record " + std::to_string(held_.size()) + " waits");
        ++tally_.otherWaited;
        // Our record is written by a commit, an unlock or a move.
        at_ = untaken_;
        if (const uint64_t how = draw_.Below(3); how == 0) {
            Commit();
        } else if (how == 1) {
            UnlockAll();
        } else {
            GoTo();
        }
        const bool stillWaits = held_.size() > disk_.size();
        if (stillWaits) CloseAreas(true);
        const int code = other_->Answer();
        Note("the other program's append: " + std::to_string(code) + " " + other_->Failure());
        ApplyChildAppend(r, code);
        if (stillWaits) {
            CheckFile("after the close");
            Reopen();
        }
    }

    void ApplyChildAppend(const Rec& r, int code) {
        ++tally_.otherChanges;
        if (code == kChildNotWritten && injection_.ForEveryProgram()) return;
        Expect(code == kChildDone, "the other program's append ended " + std::to_string(code));
        disk_.push_back(r);
        held_.push_back(r);
        Touched(uint32_t(held_.size()), nullptr);
    }

    // ---- checks ----

    // Every order of the area walks the table's records in key order, each as the model holds it.
    void Walk() {
        // Setting the first order writes the area's record.
        bool set = false;
        Writing(
            "set order " + tags_[0].name, [&] { at_->t->SetOrder(tags_[0].name); }, [&] { set = true; });
        if (!set) return;
        for (const TagDefinition& tag : tags_) {
            std::vector<uint32_t> walked;
            const auto failure = Try("walk " + tag.name, [&] {
                at_->t->SetOrder(tag.name);
                for (at_->t->GoTop(); !at_->t->Eof() && walked.size() <= held_.size(); at_->t->Skip(1)) {
                    walked.push_back(at_->t->RecNo());
                    const Rec got = ReadRecord(*at_->t);
                    Expect(
                        at_->t->RecNo() <= held_.size() && got == held_[at_->t->RecNo() - 1],
                        "walking " + tag.name + ": record " + std::to_string(at_->t->RecNo()) + " reads " + Show(got));
                }
            });
            Expect(!failure, "walking " + tag.name + " failed: " + failure.value_or(""));
            // Another area's appended record gets its keys when it is written.
            const auto expected = OrderOf(UntakenLeftOut(), tag);
            Expect(walked == expected,
                   "order " + tag.name + " walks " + Joined(walked) + ", its records sort " + Joined(expected));
        }
        const auto failure = Try("natural order", [&] { at_->t->SetOrder(0); });
        Expect(!failure, "setting the natural order failed");
        Phantom();
    }

    // What the areas show, after every step.
    void Check() {
        if (open_.empty()) return;
        for (const AreaModel& area : open_) {
            WorkArea& t = *area.t;
            Expect(t.RecNo() == area.recno && t.Eof() == area.eof,
                   area.alias + " is on record " + std::to_string(t.RecNo()) + (t.Eof() ? " (eof)" : "") + ", not " +
                       std::to_string(area.recno) + (area.eof ? " (eof)" : ""));
        }
        const uint32_t last = open_[0].t->LastRec();
        Expect(last == held_.size(), "LastRec " + std::to_string(last) + ", not " + std::to_string(held_.size()));
        for (const AreaModel& area : open_) {
            if (shared_) {
                const std::vector<uint32_t> held = area.t->LockList();
                const std::vector<uint32_t> want(area.locks.begin(), area.locks.end());
                Expect(held == want, area.alias + " holds the locks of " + Joined(held) + ", not " + Joined(want));
            }
            if (area.viewKnown && !area.eof) {
                const Rec want = area.dirty ? area.buffer : Shown(area.recno);
                const Rec got = ReadRecord(*area.t);
                Expect(got == want, area.alias + " shows " + Show(got) + ", not " + Show(want));
            }
        }
        if (shared_) {
            CheckFile("read by another program");
        } else {
#ifndef _WIN32  // Windows keeps a table opened exclusively from being read meanwhile
            CheckFile("as a program killed now leaves it", true);
#endif
        }
    }

    // The table as another program opens it: every record the model says the
    // file holds, and every order in key order.
    // `copy`: a copy of the files, as a program killed now leaves them.
    void CheckFile(const std::string& when, bool copy = false) {
        std::string table = table_;
        if (copy) {
            const auto killed = dir_ / "killed";
            std::filesystem::create_directories(killed);
            for (const char* name : {"MODEL.DBF", "MODEL.FPT", "MODEL.CDX"})
                std::filesystem::copy_file(dir_ / name, killed / name,
                                           std::filesystem::copy_options::overwrite_existing);
            table = (killed / "MODEL.DBF").string();
        }
        WorkAreas other;
        try {
            WorkArea& o = other.Use(table, "CHECK", true, true);
            Expect(o.LastRec() == disk_.size(), when + ": the file holds " + std::to_string(o.LastRec()) +
                                                    " records, not " + std::to_string(disk_.size()));
            for (uint32_t recno = 1; recno <= disk_.size(); ++recno) {
                o.GoTo(recno);
                const Rec got = ReadRecord(o);
                Expect(got == disk_[recno - 1], when + ": record " + std::to_string(recno) + " reads " + Show(got) +
                                                    ", not " + Show(disk_[recno - 1]));
            }
            for (const TagDefinition& tag : tags_) {
                Expect(o.SetOrder(tag.name), when + ": no order " + tag.name);
                std::vector<uint32_t> walked;
                for (o.GoTop(); !o.Eof() && walked.size() <= disk_.size(); o.Skip(1)) walked.push_back(o.RecNo());
                const auto expected = OrderOf(disk_, tag);
                Expect(walked == expected, when + ": order " + tag.name + " walks " + Joined(walked) +
                                               ", its records sort " + Joined(expected));
            }
        } catch (const TableError& e) {
            throw Broken{when + ": " + e.what()};
        }
    }

    Draw draw_;
    Shape shape_;
    std::vector<TagDefinition> tags_;
    std::filesystem::path dir_;
    std::string table_;
    Injection injection_;
    SecondProgram* other_;
    Tally& tally_;
    bool walled_ = false;
    std::ostringstream trace_;
    int step_ = 0;
    int memos_ = 0;

    WorkAreas areas_;
    bool shared_ = false;
    std::vector<Rec> disk_;         // what the file holds: every change reported done
    std::vector<Rec> held_;         // what the table holds in this program
    std::vector<AreaModel> open_;   // the areas open on the table
    AreaModel* at_ = nullptr;       // the area of the step
    AreaModel* untaken_ = nullptr;  // the area whose appended record, never written, ends held_
    bool letGo_ = false;            // the last area closes while the other program waits to append
};

// CI's runs, each well under half a minute: seeds of a run with a write
// failing at a call (natively), and of one under a file size limit (whose
// tables are larger; the sanitizers make the native build the slower).
#ifdef _WIN32
constexpr int kSeedsWithWall = 0, kSeedsUnderLimit = 20, kSteps = 60;
#else
constexpr int kSeedsWithWall = 40, kSeedsUnderLimit = 12, kSteps = 60;
#endif

// A folder of this run's own: the test runs natively twice at once (with
// and without the file size limit), and a second program a run left behind
// must not answer another run's requests.
class TableModel : public ::testing::Test {
protected:
    const brinsolate::testing::ScratchFolder folder_{"tables_model"};
    const std::filesystem::path dir_{folder_.Path()};
};

TEST_F(TableModel, EveryPromiseHoldsWhileWritesFail) {
    const Settings settings =
        FromEnvironment(std::getenv("BRI_FILE_SIZE_LIMIT") ? kSeedsUnderLimit : kSeedsWithWall, kSteps);
    SecondProgram other(dir_ / "mailbox");
    Tally tally;
    for (int i = 0; i < settings.seeds; ++i) {
        const uint64_t seed = settings.first + uint64_t(i);
        SeedRun run(seed, dir_ / "run", &other, tally);
        ++tally.seeds;
        const auto broken = run.Go(settings.steps);
        if (settings.seeds >= 1000 && tally.seeds % 500 == 0) {  // a long run by hand tells how far it is
            std::printf("%s\n", tally.Describe().c_str());
            std::fflush(stdout);
        }
        if (broken) {
            ADD_FAILURE() << "seed " << seed << " (again: BRI_MODEL_SEED=" << seed << "), " << *broken << "\n"
                          << run.Trace();
            return;
        }
    }
    std::printf("seeds %llu-%llu of %d steps, every promise held: %s\n", (unsigned long long)settings.first,
                (unsigned long long)(settings.first + uint64_t(settings.seeds) - 1), settings.steps,
                tally.Describe().c_str());
}

}  // namespace
}  // namespace brinsolate::tables::testing
