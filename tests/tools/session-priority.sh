#!/bin/sh
# session-priority.sh NICE COMMAND [ARGUMENT...]
#
# Runs COMMAND, which must lead a session of its own (setsid), with the
# scheduler weighing that session as a whole as it weighs a process of
# niceness NICE. The system shares the cores between sessions first and
# only then between the processes of each (its autogroups), so the niceness
# of a process counts only against the others of its session; a session's
# own niceness is what counts against the rest of the machine. The servers
# a harness starts lead sessions of their own and take this one's
# niceness with them (tests/tools/process_groups.py). Where the session's
# niceness cannot be set (another kernel, no right to lower it), COMMAND
# runs as it would have.
nice=$1
shift
echo "$nice" > /proc/self/autogroup 2>/dev/null || true
exec "$@"
