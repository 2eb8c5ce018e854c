// The entries of the form's own choice rows, untranslated, in the order of
// the numbers they store: the rows offer them (objects/form/ui/WebFormRows.cpp),
// and a form read from a project keeps each number within them
// (CWebForm::ClampStoredNumbers), both from this one table. Its background
// and border rows are those of objects/BoxRanges.h.
#pragma once

namespace FormRanges
{
// Shown as written in every language, as the processor writes them.
inline constexpr const char* Methods[] = {"POST", "GET"};
inline constexpr const char* CSVSeparators[] = {"comma", "semi-colon"};
inline constexpr const char* MailEngines[] = {"default", "mail", "qmail", "sendmail", "SMTP"};
inline constexpr const char* SMTPSecureConnections[] = {"ssl", "tls", "none"};
inline constexpr const char* WebStorageTypes[] = {"Local storage", "Session storage"};
} // namespace FormRanges
