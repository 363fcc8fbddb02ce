#pragma once
// String lists: TStrings is the interface routines write text lines through
// (progress reports, exported tables); TStringList keeps its lines in memory.
#include <cstdint>
#include <string>
#include <vector>

namespace Kelrune {

class TStrings {
public:
    virtual ~TStrings() = default;

    virtual int32_t Count() const = 0;
    // The line at Index; raises "List index out of bounds (Index)" outside
    // 0..Count-1.
    virtual const std::string& Strings(int32_t Index) const = 0;
    virtual void SetStrings(int32_t Index, const std::string& S) = 0;
    // Inserts S before the line at Index (Index = Count appends).
    virtual void Insert(int32_t Index, const std::string& S) = 0;
    virtual void Delete(int32_t Index) = 0;
    virtual void Clear() = 0;

    // Appends S and returns its index.
    int32_t Add(const std::string& S);
    const std::string& operator[](int32_t Index) const { return Strings(Index); }

    // All lines, each followed by a line feed.
    std::string Text() const;
    // Replaces the lines by those of Value, split at CR LF, LF or CR.
    void SetText(const std::string& Value);

protected:
    // Raises the list's index error unless 0 <= Index < Limit.
    static void CheckListIndex(int32_t Index, int32_t Limit);
};

class TStringList : public TStrings {
public:
    int32_t Count() const override { return static_cast<int32_t>(FLines.size()); }
    const std::string& Strings(int32_t Index) const override;
    void SetStrings(int32_t Index, const std::string& S) override;
    void Insert(int32_t Index, const std::string& S) override;
    void Delete(int32_t Index) override;
    void Clear() override { FLines.clear(); }

private:
    std::vector<std::string> FLines;
};

} // namespace Kelrune
