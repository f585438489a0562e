#include "store/HiddenPassword.h"

#include <cctype>
#include <vector>

namespace tavrik {

namespace {

// Where a password's value stands in a connection string.
struct Span {
    std::size_t start;
    std::size_t end;
};

bool IsSpace(char c) {
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

// postgresql://user:PASSWORD@host/database?password=PASSWORD&...
std::vector<Span> PasswordsInUri(std::string_view uri, std::size_t afterScheme) {
    std::vector<Span> passwords;
    // As libpq reads it, the user and password end at the first '@' unless a '/' comes first.
    std::size_t hostStart = afterScheme;
    if (const std::size_t end = uri.find_first_of("@/", afterScheme);
        end != std::string_view::npos && uri[end] == '@') {
        if (const std::size_t colon = uri.find(':', afterScheme); colon < end)
            passwords.push_back({colon + 1, end});
        hostStart = end + 1;
    }
    std::size_t parameter = uri.find('?', hostStart);
    while (parameter != std::string_view::npos) {
        const std::size_t start = parameter + 1;
        const std::size_t end = std::min(uri.find('&', start), uri.size());
        constexpr std::string_view key = "password=";
        if (uri.substr(start, end - start).starts_with(key))
            passwords.push_back({start + key.size(), end});
        parameter = end == uri.size() ? std::string_view::npos : end;
    }
    return passwords;
}

// host=... password=PASSWORD password = 'PASS WORD' ...
std::vector<Span> PasswordsInKeywords(std::string_view text) {
    std::vector<Span> passwords;
    std::size_t at = 0;
    const auto skipSpaces = [&] {
        while (at < text.size() && IsSpace(text[at]))
            ++at;
    };
    while (true) {
        skipSpaces();
        const std::size_t keyStart = at;
        while (at < text.size() && !IsSpace(text[at]) && text[at] != '=')
            ++at;
        const std::string_view key = text.substr(keyStart, at - keyStart);
        skipSpaces();
        if (at == text.size() || text[at] != '=')
            return passwords;
        ++at;
        skipSpaces();
        const std::size_t valueStart = at;
        const bool quoted = at < text.size() && text[at] == '\'';
        if (quoted)
            ++at;
        while (at < text.size() && (quoted ? text[at] != '\'' : !IsSpace(text[at])))
            at += text[at] == '\\' ? 2 : 1;
        at = std::min(at + (quoted ? 1 : 0), text.size());
        if (key == "password")
            passwords.push_back({valueStart, at});
    }
}

std::vector<Span> Passwords(std::string_view connectionString) {
    for (const std::string_view scheme : {"postgresql://", "postgres://"}) {
        if (connectionString.starts_with(scheme))
            return PasswordsInUri(connectionString, scheme.size());
    }
    return PasswordsInKeywords(connectionString);
}

} // namespace

std::string WithPasswordHidden(std::string_view connectionString) {
    std::string hidden;
    std::size_t copied = 0;
    for (const Span& password : Passwords(connectionString)) {
        hidden.append(connectionString.substr(copied, password.start - copied));
        hidden.append("***");
        copied = password.end;
    }
    hidden.append(connectionString.substr(copied));
    return hidden;
}

std::string WithPasswordHidden(std::string_view message, std::string_view connectionString) {
    std::string hidden(message);
    for (const Span& span : Passwords(connectionString)) {
        const std::string_view password = connectionString.substr(span.start, span.end - span.start);
        if (password.empty())
            continue;
        for (std::size_t found = hidden.find(password); found != std::string::npos;
             found = hidden.find(password, found + 3))
            hidden.replace(found, password.size(), "***");
    }
    return hidden;
}

} // namespace tavrik
