// The scope in which the reading of a project makes a page object that its
// record is read into next.
#pragma once

// Held while such an object is made: the constructors leave out the text
// defaults the record always sets. Only kinds that make no other objects
// while they are made are made in it.
class CObjectReadingScope
{
public:
    CObjectReadingScope() { s_bActive = true; }
    ~CObjectReadingScope() { s_bActive = false; }
    CObjectReadingScope(const CObjectReadingScope&) = delete;
    CObjectReadingScope& operator=(const CObjectReadingScope&) = delete;
    static bool IsActive() { return s_bActive; }

private:
    static thread_local bool s_bActive;
};
