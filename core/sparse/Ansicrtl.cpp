// The report buffer and the printf that UMFPACK prints through.
#include "kelrune/core/sparse/Ansicrtl.h"

#include <cstdio>
#include <cstring>

#include <SuiteSparse_config.h>

#include "kelrune/framework/ModuleCounter.h"

namespace Kelrune {
inline namespace Ansicrtl {

TRtlStrings RtlStrings;

namespace {

TModuleCounter Counter;
// The printing routine SuiteSparse had before the module started.
int (*SavedPrintf)(const char*, ...) = nullptr;

} // namespace

// ---- The buffer ----------------------------------------------------------------

void TRtlStrings::WriteString(std::string_view Text) {
    std::lock_guard<std::mutex> Guard(FLock);
    FText.append(Text);
}

std::string TRtlStrings::DataString() const {
    std::lock_guard<std::mutex> Guard(FLock);
    return FText;
}

int64_t TRtlStrings::Size() const {
    std::lock_guard<std::mutex> Guard(FLock);
    return static_cast<int64_t>(FText.size());
}

void TRtlStrings::Clear() {
    std::lock_guard<std::mutex> Guard(FLock);
    std::string().swap(FText);
}

// ---- Formatting ----------------------------------------------------------------

namespace {

// One conversion of a C format: the text from '%' to the conversion letter,
// with '*' widths and precisions already replaced by their values.
struct TConversion {
    std::string Spec;
    bool HasPrecision = false;
    char Length = 0; // 'h', 'H' (hh), 'l', 'q' (ll), 'j', 'z', 't', 'L' or 0
    char Letter = 0;
};

// Reads the conversion that starts after '%' at Format[i]; i ends past the
// letter (or at the terminating zero when the format is cut short).
TConversion ReadConversion(const char* Format, std::size_t& i, va_list* Args) {
    TConversion C;
    C.Spec.push_back('%');
    while (Format[i] && std::strchr("-+ #0'", Format[i]))
        C.Spec += Format[i++];
    auto ReadNumber = [&] {
        if (Format[i] == '*') {
            C.Spec += std::to_string(va_arg(*Args, int));
            ++i;
        }
        while (Format[i] >= '0' && Format[i] <= '9')
            C.Spec += Format[i++];
    };
    ReadNumber();
    if (Format[i] == '.') {
        C.HasPrecision = true;
        C.Spec += Format[i++];
        ReadNumber();
    }
    while (Format[i] && std::strchr("hljztL", Format[i])) {
        char L = Format[i];
        C.Spec += Format[i++];
        if (L == 'h' && C.Length == 'h')
            C.Length = 'H';
        else if (L == 'l' && C.Length == 'l')
            C.Length = 'q';
        else
            C.Length = L;
    }
    if (Format[i]) {
        C.Letter = Format[i++];
        if ((C.Letter == 'g' || C.Letter == 'G') && !C.HasPrecision)
            C.Spec += ".15"; // the shortest general form with up to 15 digits
        C.Spec += C.Letter;
    }
    return C;
}

template <class T>
void AppendFormatted(std::string& Out, const std::string& Spec, T Value) {
    char Small[128];
    int N = std::snprintf(Small, sizeof Small, Spec.c_str(), Value);
    if (N < 0)
        return;
    if (static_cast<std::size_t>(N) < sizeof Small) {
        Out.append(Small, static_cast<std::size_t>(N));
        return;
    }
    std::string Big(static_cast<std::size_t>(N) + 1, '\0');
    std::snprintf(Big.data(), Big.size(), Spec.c_str(), Value);
    Out.append(Big.data(), static_cast<std::size_t>(N));
}

void AppendInteger(std::string& Out, const TConversion& C, va_list* Args) {
    switch (C.Length) {
        case 'l':
            AppendFormatted(Out, C.Spec, va_arg(*Args, long));
            break;
        case 'q':
            AppendFormatted(Out, C.Spec, va_arg(*Args, long long));
            break;
        case 'j':
            AppendFormatted(Out, C.Spec, va_arg(*Args, intmax_t));
            break;
        case 'z':
            AppendFormatted(Out, C.Spec, va_arg(*Args, size_t));
            break;
        case 't':
            AppendFormatted(Out, C.Spec, va_arg(*Args, ptrdiff_t));
            break;
        default:
            AppendFormatted(Out, C.Spec, va_arg(*Args, int));
            break; // hh and h arrive promoted
    }
}

// Appends the text of one conversion, taking its argument from the list.
void AppendConversion(std::string& Out, const TConversion& C, va_list* Args) {
    switch (C.Letter) {
        case 'd':
        case 'i':
        case 'u':
        case 'o':
        case 'x':
        case 'X':
            AppendInteger(Out, C, Args);
            break;
        case 'e':
        case 'E':
        case 'f':
        case 'F':
        case 'g':
        case 'G':
        case 'a':
        case 'A':
            if (C.Length == 'L')
                AppendFormatted(Out, C.Spec, va_arg(*Args, long double));
            else
                AppendFormatted(Out, C.Spec, va_arg(*Args, double));
            break;
        case 'c':
            AppendFormatted(Out, C.Spec, va_arg(*Args, int));
            break;
        case 's': {
            const char* S = va_arg(*Args, const char*);
            AppendFormatted(Out, C.Spec, S ? S : "(null)");
            break;
        }
        case 'p':
            AppendFormatted(Out, C.Spec, va_arg(*Args, void*));
            break;
        case 'n':
            // Storing through a pointer the report never needs is refused.
            (void)va_arg(*Args, void*);
            break;
        case '%':
            Out += '%';
            break;
        default:
            break; // an unknown letter takes no argument and prints nothing
    }
}

std::string FormatText(const char* Format, va_list* Args) {
    std::string Out;
    std::size_t i = 0;
    while (Format[i]) {
        if (Format[i] != '%') {
            std::size_t Start = i;
            while (Format[i] && Format[i] != '%')
                ++i;
            Out.append(Format + Start, i - Start);
            continue;
        }
        ++i;
        AppendConversion(Out, ReadConversion(Format, i, Args), Args);
    }
    return Out;
}

} // namespace

int DPrintf(const char* Format, va_list Args) {
    if (!Format)
        return 0;
    va_list Copy;
    va_copy(Copy, Args);
    std::string Text = FormatText(Format, &Copy);
    va_end(Copy);
    RtlStrings.WriteString(Text);
    return static_cast<int>(Text.size());
}

int CPrintf(const char* Format, ...) {
    va_list Args;
    va_start(Args, Format);
    int N = DPrintf(Format, Args);
    va_end(Args);
    return N;
}

// ---- Start-up and shutdown -------------------------------------------------------

void InitAnsicrtl() {
    if (!Counter.Enter())
        return;
    RtlStrings.Clear();
    SavedPrintf = SuiteSparse_config.printf_func;
    SuiteSparse_config.printf_func = CPrintf;
}

void DoneAnsicrtl() {
    if (!Counter.Leave())
        return;
    SuiteSparse_config.printf_func = SavedPrintf;
    RtlStrings.Clear();
}

} // namespace Ansicrtl
} // namespace Kelrune
