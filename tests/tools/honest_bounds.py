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

That baseline is bounded in turn, by what the same server answers without
the module, its static page, measured in the same rounds: the slowest of
the requests without the crowd takes at most QUIET_TIMES times the slowest
static page, and beyond it QUIET_PROMPT seconds (a look at the member file,
the waits of a request) and the password hashes the rounds send at once,
each HASH_SECONDS of a core, shared out over the run's cores among as many
entries a core as the suite runs beside it (SHARERS): a static page costs
no core, so it shows a busy machine's queue but not its cores' share. A
busy machine slows both; a site that makes every login slower (a second
each) lifts the baseline alone, and fails there instead of lifting the
bound with it. (On two cores with three programs spinning beside them, 12
logins at once took 0.85 s where the static page took 0.01 s.)
"""
import os

# The bound of an honest request's answer, and how many times the slowest
# of the same requests without the crowd it may take instead.
PROMPT = 3.0
QUIET_TIMES = 4
# What the slowest of the requests without the crowd may take beyond
# QUIET_TIMES times the slowest static page of the same rounds and the
# cores' share of their password hashes.
QUIET_PROMPT = 0.6
# A password check's time on a core (a password_verify of the stores' cost),
# and how many entries the suite runs a core at most (the Makefile's
# TEST_JOBS), whose work shares it.
HASH_SECONDS = 0.06
SHARERS = 3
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


def quiet_bound(static, hashes):
    """The bound of the slowest of the requests without the crowd, where the
    slowest static page of the same server in the same rounds took static
    seconds and the rounds send hashes password checks at once."""
    return QUIET_PROMPT + SHARERS * hashes * HASH_SECONDS / cores() + QUIET_TIMES * static
