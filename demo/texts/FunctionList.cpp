// Writes a function list page of the demonstration from the library's own
// headers, at build time, so that the list follows the declarations:
//
//   kelrune_function_list OUTPUT TITLE HEADER...          the public functions
//       of the headers: each name once, with the first sentence of the comment
//       above its (first commented) declaration, in the order of the headers
//   kelrune_function_list --units OUTPUT TITLE HEADER...  the headers: each
//       file's name with the first sentence of its opening comment
//
// It reads the headers as they are written in this library: a comment block
// directly above a declaration (or a group of overloads) describes it, a
// blank line ends the block, and "// ---- Topic ----" lines are banners. It
// follows braces to skip function bodies, enum lists and the private parts
// of classes.
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

struct TEntry {
    std::string Name;
    std::string Description;
};

// Entries with each name once; a later description fills an empty one.
struct TList {
    std::vector<TEntry> Entries;
    std::map<std::string, std::size_t> Seen;

    void Add(const std::string& Name, const std::string& Description) {
        const auto Found = Seen.find(Name);
        if (Found == Seen.end()) {
            Seen.emplace(Name, Entries.size());
            Entries.push_back({Name, Description});
        } else if (Entries[Found->second].Description.empty()) {
            Entries[Found->second].Description = Description;
        }
    }
};

std::string Trimmed(const std::string& Text) {
    const auto First = Text.find_first_not_of(" \t\r");
    if (First == std::string::npos)
        return "";
    return Text.substr(First, Text.find_last_not_of(" \t\r") - First + 1);
}

bool StartsWith(const std::string& Text, const std::string& Prefix) { return Text.rfind(Prefix, 0) == 0; }

bool IsIdentifierChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// Whether the word Word stands on its own in Text.
bool HasWord(const std::string& Text, const std::string& Word) {
    for (auto At = Text.find(Word); At != std::string::npos; At = Text.find(Word, At + 1)) {
        const bool Before = At == 0 || !IsIdentifierChar(Text[At - 1]);
        const bool After = At + Word.size() >= Text.size() || !IsIdentifierChar(Text[At + Word.size()]);
        if (Before && After)
            return true;
    }
    return false;
}

// The first sentence of a comment block, kept to one line's length.
std::string FirstSentence(const std::vector<std::string>& Lines) {
    std::string Text;
    for (const std::string& Line : Lines)
        Text += (Text.empty() ? "" : " ") + Line;
    for (std::size_t At = Text.find(". "); At != std::string::npos; At = Text.find(". ", At + 1)) {
        // "e.g. " and "i.e. " do not end a sentence.
        if (At >= 3 && (Text.compare(At - 3, 3, "e.g") == 0 || Text.compare(At - 3, 3, "i.e") == 0))
            continue;
        Text.resize(At + 1);
        break;
    }
    constexpr std::size_t Longest = 200;
    if (Text.size() > Longest) {
        std::size_t Cut = Text.rfind(' ', Longest);
        Text = Text.substr(0, Cut == std::string::npos ? Longest : Cut) + " ...";
    }
    return Text;
}

// The name a declaration statement declares, '' when it declares no function
// worth listing (a variable, an operator, a constructor or destructor).
std::string DeclaredFunction(const std::string& Statement, const std::string& ClassName) {
    static const std::set<std::string> Skipped = {"using", "typedef", "friend", "static_assert", "return", "enum",
                                                   "class", "struct", "namespace", "extern"};
    std::string Text = Statement;
    if (StartsWith(Text, "template")) {
        // template <...> before the declaration proper
        int Depth = 0;
        std::size_t i = Text.find('<');
        for (; i != std::string::npos && i < Text.size(); ++i) {
            Depth += Text[i] == '<' ? 1 : Text[i] == '>' ? -1 : 0;
            if (Depth == 0)
                break;
        }
        if (i == std::string::npos || i >= Text.size())
            return "";
        Text = Trimmed(Text.substr(i + 1));
    }
    std::string FirstWord;
    for (char c : Text) {
        if (!IsIdentifierChar(c))
            break;
        FirstWord += c;
    }
    if (Skipped.count(FirstWord))
        return "";
    const std::size_t Paren = Text.find('(');
    if (Paren == std::string::npos || Text.find('=') < Paren)
        return "";
    std::size_t End = Paren;
    while (End > 0 && Text[End - 1] == ' ')
        --End;
    std::size_t Begin = End;
    while (Begin > 0 && IsIdentifierChar(Text[Begin - 1]))
        --Begin;
    const std::string Name = Text.substr(Begin, End - Begin);
    static const std::set<std::string> Keywords = {"if", "for", "while", "switch", "sizeof", "decltype", "alignas",
                                                   "alignof", "noexcept", "static_cast", "requires"};
    if (Name.empty() || std::isdigit(static_cast<unsigned char>(Name[0])) || Keywords.count(Name) ||
        StartsWith(Name, "operator") || Name == ClassName || (Begin > 0 && Text[Begin - 1] == '~') ||
        Text.find("= delete") != std::string::npos || (Begin >= 8 && Text.compare(Begin - 8, 8, "operator") == 0))
        return "";
    return Name;
}

enum class TScopeKind { Namespace, Class, Other };

struct TScope {
    TScopeKind Kind;
    bool Public;
    std::string ClassName;
};

// The class name of a class head ("class TVec : public ... {").
std::string ClassNameOf(const std::string& Head) {
    for (const char* Keyword : {"class ", "struct "}) {
        auto At = Head.find(Keyword);
        if (At == std::string::npos)
            continue;
        At += std::string(Keyword).size();
        std::string Name;
        while (At < Head.size() && IsIdentifierChar(Head[At]))
            Name += Head[At++];
        return Name;
    }
    return "";
}

// The public functions declared in Header, in order, with their descriptions.
// Declarations under one comment block. The block describes the first; the
// others share it unless it names some of them, and then only those.
struct TGroup {
    std::string Sentence;
    std::vector<std::string> Names;

    void MoveTo(TList& List) {
        bool NamesOthers = false;
        for (std::size_t i = 1; i < Names.size(); ++i)
            NamesOthers = NamesOthers || HasWord(Sentence, Names[i]);
        for (std::size_t i = 0; i < Names.size(); ++i)
            List.Add(Names[i], i == 0 || !NamesOthers || HasWord(Sentence, Names[i]) ? Sentence : std::string());
        Names.clear();
    }
};

void ReadFunctions(const std::string& Header, TList& List) {
    std::ifstream In(Header);
    if (!In)
        throw std::runtime_error("cannot read " + Header);
    std::vector<TScope> Scopes;
    std::vector<std::string> Comment;
    std::string Statement; // the statement read so far
    int Parens = 0;
    // A comment after code starts a new block.
    bool AfterCode = false;
    TGroup Group;
    std::string Line;
    auto Visible = [&] {
        for (const TScope& Scope : Scopes)
            if (Scope.Kind == TScopeKind::Other || (Scope.Kind == TScopeKind::Class && !Scope.Public))
                return false;
        return true;
    };
    auto ClassName = [&] { return Scopes.empty() ? std::string() : Scopes.back().ClassName; };
    while (std::getline(In, Line)) {
        const std::string Text = Trimmed(Line);
        if (Statement.empty() && Parens == 0) {
            if (StartsWith(Text, "//")) {
                const std::string Words = Trimmed(Text.substr(2));
                if (std::exchange(AfterCode, false)) {
                    Group.MoveTo(List);
                    Comment.clear();
                }
                if (StartsWith(Words, "----") || StartsWith(Words, "===="))
                    Comment.clear();
                else
                    Comment.push_back(Words);
                continue;
            }
            if (Text.empty() || Text[0] == '#') {
                Group.MoveTo(List);
                Comment.clear();
                continue;
            }
            if (!Scopes.empty() && Scopes.back().Kind == TScopeKind::Class &&
                (Text == "public:" || Text == "private:" || Text == "protected:")) {
                Scopes.back().Public = Text == "public:";
                Group.MoveTo(List);
                Comment.clear();
                continue;
            }
        }
        // Code: the part before a trailing comment.
        std::string Code = Text;
        if (const auto Slashes = Code.find("//"); Slashes != std::string::npos)
            Code = Trimmed(Code.substr(0, Slashes));
        const bool Starts = Statement.empty() && Parens == 0;
        AfterCode = true;
        Statement += (Statement.empty() ? "" : " ") + Code;
        if (Starts && Visible()) {
            const std::string Name = DeclaredFunction(Statement, ClassName());
            if (!Name.empty()) {
                if (Group.Names.empty())
                    Group.Sentence = FirstSentence(Comment);
                Group.Names.push_back(Name);
            }
        }
        for (char c : Code) {
            if (c == '(')
                ++Parens;
            else if (c == ')')
                --Parens;
            else if (c == '{') {
                TScope Scope{TScopeKind::Other, false, ""};
                if (HasWord(Statement, "namespace"))
                    Scope = {TScopeKind::Namespace, true, ""};
                else if (Parens == 0 && !HasWord(Statement, "enum") &&
                         (HasWord(Statement, "class") || HasWord(Statement, "struct")) &&
                         Statement.find('(') == std::string::npos)
                    Scope = {TScopeKind::Class, HasWord(Statement, "struct"), ClassNameOf(Statement)};
                Scopes.push_back(Scope);
                Statement.clear();
            } else if (c == '}') {
                if (!Scopes.empty())
                    Scopes.pop_back();
                Statement.clear();
            } else if (c == ';' && Parens == 0) {
                Statement.clear();
            }
        }
    }
    Group.MoveTo(List);
}

// The first sentence of the comment that opens Header.
TEntry ReadUnit(const std::string& Header) {
    std::ifstream In(Header);
    if (!In)
        throw std::runtime_error("cannot read " + Header);
    std::vector<std::string> Comment;
    std::string Line;
    while (std::getline(In, Line)) {
        const std::string Text = Trimmed(Line);
        if (StartsWith(Text, "#pragma"))
            continue;
        if (!StartsWith(Text, "//") || (Text.size() == 2 && !Comment.empty()))
            break;
        Comment.push_back(Trimmed(Text.substr(2)));
    }
    return {std::filesystem::path(Header).stem().string(), FirstSentence(Comment)};
}

std::string Escaped(const std::string& Text) {
    std::string Html;
    for (char c : Text) {
        switch (c) {
            case '<':
                Html += "&lt;";
                break;
            case '>':
                Html += "&gt;";
                break;
            case '&':
                Html += "&amp;";
                break;
            default:
                Html += c;
        }
    }
    return Html;
}

void WritePage(const std::string& Output, const std::string& Title, const std::string& Note,
               const std::vector<TEntry>& Entries) {
    std::ofstream Out(Output);
    Out << "<html><body>\n<h3>" << Escaped(Title) << "</h3>\n<p>" << Escaped(Note) << "</p>\n"
        << "<table cellspacing=\"0\" cellpadding=\"2\">\n";
    for (const TEntry& Entry : Entries)
        Out << "<tr><td><b>" << Escaped(Entry.Name) << "</b></td><td>" << Escaped(Entry.Description)
            << "</td></tr>\n";
    Out << "</table>\n</body></html>\n";
    if (!Out)
        throw std::runtime_error("cannot write " + Output);
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> Args(argv + 1, argv + argc);
    const bool Units = !Args.empty() && Args[0] == "--units";
    if (Units)
        Args.erase(Args.begin());
    if (Args.size() < 3) {
        std::cerr << "usage: kelrune_function_list [--units] OUTPUT TITLE HEADER...\n";
        return 2;
    }
    try {
        TList List;
        const std::vector<std::string> Headers(Args.begin() + 2, Args.end());
        for (const std::string& Header : Headers) {
            if (Units)
                List.Entries.push_back(ReadUnit(Header));
            else
                ReadFunctions(Header, List);
        }
        std::string Note;
        if (Units) {
            Note = "The units of the library, each with the first sentence of its header.";
        } else {
            for (const std::string& Header : Headers)
                Note += (Note.empty() ? "" : ", ") + std::filesystem::path(Header).filename().string();
            Note = "Each function with the first sentence of its description, from " + Note + ".";
        }
        WritePage(Args[0], Args[1], Note, List.Entries);
    } catch (const std::exception& Error) {
        std::cerr << "kelrune_function_list: " << Error.what() << '\n';
        return 1;
    }
    return 0;
}
