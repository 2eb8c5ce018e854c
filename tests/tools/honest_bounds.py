"""How the hosting harnesses size a crowd of strangers' requests to the
machine, and bound what honest visitors wait for meanwhile.

A crowd's requests cost the machine's cores whatever the site does (a
password check alone takes some 57 ms of a core): 60 of them in flight on
two cores are seconds of work ahead of every other request, which measures
the machine, not what a stranger's requests make an honest visitor wait
for. So a crowd is sized to the cores the run has (four in flight a core,
60 on 15 cores), never below what its check needs to show a limit; and an
honest request is answered within 3 seconds, or, where the same requests
without the crowd, on the same server and the same way in, measured in the
same run, take longer, within four times their slowest. A site that makes
honest visitors wait for a stranger's state, a held lock or the workers a
crowd holds keeps them waiting for that whole time, far past either.

That baseline is bounded in turn, by what the same server answers in the
same rounds without the module: a login's own work on a page of its own
(reference_page: the member file read whole and its digest taken, the
member's line found and the password checked against his stored hash).
The rounds that bound the baseline send as many of those pages at once as
logins, beside them and the same way in, so that the pages and the logins
share the same cores, the same queue of workers and the same proxy: the
median of the logins takes at most REFERENCE_TIMES times the median of
those pages and QUIET_PROMPT seconds more (the rest of a login's work, its
session and its form, which a busy machine slows as it slows the pages:
on two cores beside three spinning programs the logins' median took 0.94
s where the pages' took 0.72 s). A busy machine slows the pages as it
slows the logins, whatever its cores; a site that makes every login slower
(a second each) lifts the logins alone, and fails there instead of lifting
the bound with it, while the pages take less than 2.4 s. The median, not
the slowest: one connection of a round may stall for a second on a busy
machine (on two cores, a login of 1.98 s where the slowest of those pages
took 0.95 s), which is no slowness of the site's. (A formula of the cores
was no bound: on two cores, logins made a second slower took 1.33 s
against 1.78 s.)
"""
import os

# The bound of an honest request's answer, and how many times the slowest
# of the same requests without the crowd it may take instead.
PROMPT = 3.0
QUIET_TIMES = 4
# How many times the median of the reference pages sent with them the
# median of the logins without the crowd may take, and how much more.
REFERENCE_TIMES = 1.25
QUIET_PROMPT = 0.4
# A crowd's requests in flight for each core of the run.
PER_CORE = 4


def cores():
    """The cores this run may use (as taskset or the suite's runner gives
    them)."""
    return len(os.sched_getaffinity(0))


def crowd(most, least):
    """How many requests of a crowd to have in flight: PER_CORE a core, at
    most most, and at least least (what the check needs to show its
    limit)."""
    return max(least, min(most, PER_CORE * cores()))


def bound(quiet):
    """The bound of an honest request beside a crowd, where the slowest of
    the same requests without it took quiet seconds."""
    return max(PROMPT, QUIET_TIMES * quiet)


def quiet_bound(reference):
    """The bound of the median of the logins without the crowd, where the
    median of the reference pages sent with them took reference seconds."""
    return REFERENCE_TIMES * reference + QUIET_PROMPT


def median(seconds):
    """The median of a list of seconds (0 for none)."""
    ordered = sorted(seconds)
    if not ordered:
        return 0.0
    middle = len(ordered) // 2
    return ordered[middle] if len(ordered) % 2 else (ordered[middle - 1] + ordered[middle]) / 2


REFERENCE = '''<?php
// A login's own work without the membership module, which bounds what the
// logins sent with it take: the member file read whole and its digest
// taken (as a look at the sealed file takes it), the member's line found
// and the password checked against his stored hash.
$text = (string)file_get_contents(%s);
hash('sha256', $text);
$name = isset($_GET['name']) ? (string)$_GET['name'] : '';
$at = strpos($text, "\\n" . $name . '|');
$fields = $at === false ? array() : explode('|', substr($text, $at + 1, 400));
echo isset($fields[1]) && password_verify(isset($_GET['password']) ? (string)$_GET['password'] : '', $fields[1]) ? 'CHECKED' : 'UNKNOWN';
'''


def reference_page(path, member_file):
    """Writes the reference page of member_file at path, readable by the
    web server."""
    with open(path, 'w') as f:
        f.write(REFERENCE % ("'" + member_file.replace('\\', '\\\\').replace("'", "\\'") + "'"))
    os.chmod(path, 0o644)


def reference_answer(status, body):
    """'checked' where the reference page checked the password, else what
    it answered."""
    return 'checked' if status == 200 and body == 'CHECKED' else '%s %s' % (status, body[:80])
