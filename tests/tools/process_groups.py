"""Servers that a test harness starts, each in a process group of its own,
and their ending: the whole group, the server's workers with it (`php -S`
with PHP_CLI_SERVER_WORKERS forks workers that outlive their parent).

A harness that imports this module ends every group it started when it
leaves, also on an exception, on SIGTERM, SIGINT or SIGHUP (a test's time
running out), and when the test program that started it dies. When the
environment names a file in BRISEL_HARNESS_GROUPS_FILE, the id of each
group it starts is added there, one a line, so that the test can look for
what is left of them after the harness has ended; and, once a group is
ended and nothing of it runs, a line "ID gone TICKS": the moment, in the
clock ticks since the system started in which /proc gives a process's start,
after which a process of that group id is another's.

The system gives a process number again once nothing uses it, as a process
or as a group's id, and on a busy machine the numbers come round within
seconds: another program's new group (a build's job) may then carry an
ended group's id. A group is therefore ended before its first process is
reaped (until then nobody else can get its number), and what runs in it
later is looked at by start time.

A server counts as started once the listener on its port is its own group's
(wait_port): a port picked free may be another program's by the time the
server binds it, and that program's answers would pass for the server's.
From then on it is watched: should it end before the harness ends it, the
harness fails at once, naming it (watch).
"""

import atexit
import ctypes
import os
import random
import signal
import socket
import subprocess
import sys
import threading
import time

_groups = []


def _leave(number, frame):
    # Unwinds the harness, so that its own clean-up runs, then atexit ends
    # what is left.
    raise SystemExit(128 + number)


def _watch_parent():
    # Told by the system when the test program that started the harness is
    # gone (PR_SET_PDEATHSIG), the harness leaves like on SIGTERM.
    try:
        libc = ctypes.CDLL(None, use_errno=True)
        libc.prctl(1, signal.SIGTERM, 0, 0, 0)
    except (OSError, AttributeError):
        pass
    if os.getppid() == 1:
        raise SystemExit(128 + signal.SIGTERM)


for _number in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
    signal.signal(_number, _leave)
_watch_parent()


def _list(line):
    listing = os.environ.get('BRISEL_HARNESS_GROUPS_FILE')
    if listing:
        with open(listing, 'a') as f:
            f.write(line + '\n')


def _session_nice():
    """The niceness the scheduler weighs this process's session with as a
    whole (tests/tools/session-priority.sh), 0 where it has none."""
    try:
        with open('/proc/self/autogroup') as f:
            return int(f.read().split()[-1])
    except (OSError, ValueError, IndexError):
        return 0


def start(args, **options):
    """Popen in a new session, whose process group holds the process and
    everything it forks. A new session is weighed as a process of niceness
    0 whatever its parent's was: it is given the harness's own session's
    niceness, so that a test given the cores before others keeps them for
    its servers too."""
    nice = _session_nice()
    if nice != 0 and not options.get('shell') and 'executable' not in options:
        args = ['sh', '-c', 'echo %d > /proc/self/autogroup 2>/dev/null; exec "$@"' % nice, 'sh'] + list(args)
    process = subprocess.Popen(args, start_new_session=True, **options)
    _groups.append(process)
    _list('%d' % process.pid)
    return process


def hold_lock(account, path):
    """Has account hold an exclusive lock on the file at path (flock -x), as
    another account of the host may on a file it can read, in a group of
    its own; the process, once the lock is held (or it ended). End it to
    let go."""
    holder = start(['setpriv', '--reuid=' + account, '--regid=' + account, '--init-groups',
                    'flock', '-x', path, 'sleep', '600'])
    while holder.poll() is None and subprocess.run(['flock', '-n', '-s', path, 'true']).returncode == 0:
        pass
    return holder


def bindable(port):
    """port (0: one the system picks) if nothing listens on it on 127.0.0.1
    now, else 0."""
    with socket.socket() as s:
        try:
            s.bind(('127.0.0.1', port))
        except OSError:
            return 0
        return s.getsockname()[1]


class PortTaken(RuntimeError):
    """A server could not start on a port it was given: another process
    listens there. ports: those ports, where the start names them."""

    def __init__(self, message, ports=()):
        super().__init__(message)
        self.ports = tuple(ports)


# The port above 10,000 that browsers refuse to load pages from.
BROWSERS_REFUSED_PORT = 10080


def free_port():
    """A port of 127.0.0.1 that nothing listens on now, for a server that
    binds it later: below the ports the system gives the machine's outgoing
    connections (/proc/sys/net/ipv4/ip_local_port_range, from 32768 unless
    set), one of which, free when picked, may be any connection's own by the
    time the server binds it, on a busy machine or beside a second suite.
    Where that range begins too low, the system picks. Never the port
    browsers refuse to load pages from (10080, the one such port above
    10,000: Chromium answers "net::ERR_UNSAFE_PORT" there)."""
    try:
        with open('/proc/sys/net/ipv4/ip_local_port_range') as f:
            first = int(f.read().split()[0])
    except (OSError, ValueError, IndexError):
        first = 0
    lowest = 10000
    if first - 1 > lowest:
        for _ in range(200):
            tried = random.randint(lowest, first - 1)
            if tried == BROWSERS_REFUSED_PORT:
                continue
            port = bindable(tried)
            if port:
                return port
    return bindable(0)


def _listeners(port):
    """The inodes of the sockets that listen on port of this machine's
    loopback (or of every address), from /proc/net/tcp and tcp6."""
    found = set()
    for table in ('/proc/net/tcp', '/proc/net/tcp6'):
        try:
            with open(table) as f:
                rows = f.read().splitlines()[1:]
        except OSError:
            continue
        for row in rows:
            fields = row.split()
            if len(fields) < 10 or fields[3] != '0A':
                continue
            address, _, number = fields[1].rpartition(':')
            if int(number, 16) != port:
                continue
            if address in ('0100007F', '00000000', '0' * 32, '0' * 24 + '0100007F', '0000000000000000FFFF00000100007F'):
                found.add(fields[9])
    return found


def _holders(inodes):
    """The processes that hold a socket of inodes: [(pid, group, command)]."""
    wanted = {'socket:[%s]' % inode for inode in inodes}
    holders = []
    for entry in os.listdir('/proc'):
        if not entry.isdigit():
            continue
        try:
            links = {os.readlink('/proc/%s/fd/%s' % (entry, fd)) for fd in os.listdir('/proc/%s/fd' % entry)}
            if not links & wanted:
                continue
            with open('/proc/%s/cmdline' % entry, 'rb') as f:
                command = f.read().replace(b'\0', b' ').replace(b'\n', b' ').decode('utf-8', 'replace').strip()
            holders.append((int(entry), os.getpgid(int(entry)), command))
        except OSError:
            continue
    return holders


def taken_by(port, process=None):
    """What listens on port of the loopback that is not of process's group
    ("pid N (command)"), or None: another entry's server, which took the
    port after it was picked free."""
    inodes = _listeners(port)
    others = [h for h in _holders(inodes) if process is None or h[1] != process.pid] if inodes else []
    if inodes and not others and process is not None and not any(h[1] == process.pid for h in _holders(inodes)):
        return 'a process the harness cannot see'
    return ', '.join('pid %d (%s)' % (pid, command[:120]) for pid, _, command in others) or None


def taken_note(port):
    """" (port N is taken by ...)" where another program listens on port,
    for the message of a server that did not start; else ""."""
    holder = taken_by(port)
    return ' (port %d is taken by %s)' % (port, holder) if holder else ''


def wait_port(port, seconds=20, process=None, what=None, logs=()):
    """Whether 127.0.0.1:port takes connections within seconds (and before
    process, when given, has ended). With process, only a listener of its
    own group counts: another's that took the port after it was picked
    free (another entry's server) is no start of this one (taken_by says
    whose it is), and the process is then watched (see watch; what: what
    it is, logs: its logs) until the harness ends it."""
    if process is not None:
        return wait_ports((port,), seconds, process, what, logs)
    end = time.time() + seconds
    while time.time() < end:
        try:
            with socket.create_connection(('127.0.0.1', port), timeout=0.5):
                return True
        except OSError:
            time.sleep(0.05)
    return False


def wait_ports(ports, seconds, process, what=None, logs=()):
    """Whether a listener of process's own group is on every one of ports
    of 127.0.0.1 within seconds (and before process has ended); then the
    process is watched, as by wait_port. A server of several ports that
    listens on the first and then cannot bind the next one (another
    program took it after it was picked free) ends by itself: that is its
    failed start, which the harness meets by picking again, not the end of
    a server it started."""
    end = time.time() + seconds
    waiting = list(ports)
    while time.time() < end:
        if process.poll() is not None:
            return False
        while waiting:
            inodes = _listeners(waiting[0])
            if not (inodes and any(group == process.pid for _, group, _ in _holders(inodes))):
                break
            waiting.pop(0)
        if not waiting:
            watch(process, '%s on port%s %s' % (what or os.path.basename(str(process.args[-1])),
                                                's' if len(ports) > 1 else '', ' and '.join(str(p) for p in ports)),
                  logs)
            return True
        time.sleep(0.05)
    return False


class ServerGone(SystemExit):
    """A server the harness started ended by itself: every request to it
    from then on would fail, each after waiting out its own time."""


_watched = {}
_watch_lock = threading.Lock()
_watcher = []
_gone_servers = []


def _server_gone(number, frame):
    if _gone_servers:
        raise ServerGone(_gone_servers[-1])


def _ended_by_itself(process, what, logs):
    """The message that process, watched as what, ended by itself (with the
    end of its logs), or None while it runs."""
    ended = process.returncode
    if ended is None:
        try:
            info = os.waitid(os.P_PID, process.pid, os.WEXITED | os.WNOHANG | os.WNOWAIT)
        except ChildProcessError:
            info = None
            ended = process.returncode if process.returncode is not None else '?'
        if info is not None:
            ended = info.si_status if info.si_code == os.CLD_EXITED else -info.si_status
    if ended is None:
        return None
    tail = ''
    for path in logs:
        try:
            with open(path, errors='replace') as f:
                tail += f.read()[-600:]
        except OSError:
            pass
    return ('the %s (pid %d) ended by itself after its start (status %s); every request to it fails from now on. '
            'Its log ends: %s' % (what, process.pid, ended, tail.replace('\n', ' | ')))


def _report_gone(message):
    print('FAIL\tthe servers the harness started run until it ends them\t' + message, flush=True)
    _gone_servers.append(message)


def _watch_servers():
    while True:
        time.sleep(0.2)
        with _watch_lock:
            for process, (what, logs) in list(_watched.items()):
                message = _ended_by_itself(process, what, logs)
                if message is None:
                    continue
                del _watched[process]
                _report_gone(message)
                signal.pthread_kill(threading.main_thread().ident, signal.SIGUSR1)


def watch(process, what, logs=()):
    """Watches process, a server of the harness, until end() ends it: should
    it end by itself meanwhile (killed, crashed), a FAIL line says so at
    once, naming what (and the end of its logs), and the harness's main
    thread gets ServerGone, instead of each later request waiting out its
    time."""
    with _watch_lock:
        _watched[process] = (what, tuple(logs))
        if not _watcher:
            thread = threading.Thread(target=_watch_servers, daemon=True)
            thread.start()
            _watcher.append(thread)


def _unwatch(process):
    """Stops watching process; where it had ended by itself meanwhile, which
    the watcher looks for only from time to time, says so as the watcher
    does and returns the message, so that a server found ended when the
    harness ends it fails the harness whenever it ended."""
    with _watch_lock:
        watched = _watched.pop(process, None)
        message = _ended_by_itself(process, *watched) if watched else None
    if message:
        _report_gone(message)
    return message


# Set here, in the main thread, as a server may be watched from any.
signal.signal(signal.SIGUSR1, _server_gone)


def running_in_group(group):
    """Whether a process of the group still runs. A worker that has ended
    but is not yet reaped (a zombie, handed to the system's first process
    when the server ended) has ended: that process reaps its orphans only
    from time to time."""
    for entry in os.listdir('/proc'):
        if not entry.isdigit():
            continue
        try:
            with open('/proc/%s/stat' % entry) as f:
                fields = f.read().rsplit(')', 1)[1].split()
        except OSError:
            continue
        if int(fields[2]) == group and fields[0] != 'Z':
            return True
    return False


def _signal_group(group, number):
    try:
        os.killpg(group, number)
    except ProcessLookupError:
        pass


def _ours(process):
    """Whether the group of process is still the harness's own. Until the
    process is reaped its number is taken, so no other group can have it.
    Once reaped (a server that died and was polled), the group's id stays
    taken only while a process of the group runs; a process that has the
    number itself is then another's, and so is its group."""
    return process.returncode is None or not os.path.exists('/proc/%d' % process.pid)


def _gone(process, group, seconds):
    """Waits up to seconds until nothing of the group runs; whether it is so.
    Two looks in a row find nothing, so that a process forked while /proc was
    read is not missed."""
    deadline = time.monotonic() + seconds
    empty = 0
    while empty < 2:
        if not _ours(process):
            return True
        empty = empty + 1 if not running_in_group(group) else 0
        if empty < 2:
            if time.monotonic() >= deadline:
                return False
            time.sleep(0.05)
    return True


def _boot_ticks():
    return int(time.clock_gettime(time.CLOCK_BOOTTIME) * os.sysconf('SC_CLK_TCK'))


def _started(pid):
    """The clock tick in which the process of that number started; None
    without one."""
    try:
        with open('/proc/%d/stat' % pid) as f:
            return int(f.read().rsplit(')', 1)[1].split()[19])
    except (OSError, IndexError, ValueError):
        return None


def end(process, seconds=10):
    """Ends the process's group: SIGTERM, then SIGKILL for what is still
    running after `seconds`, and waits up to `seconds` more until nothing of
    it runs. Returns whether nothing of the group runs; raises ServerGone,
    once the group is ended, where the process was a started server (see
    watch) that had ended by itself."""
    group = process.pid
    gone_before = _unwatch(process)
    if process in _groups:
        _groups.remove(process)
    if _ours(process):
        _signal_group(group, signal.SIGTERM)
    gone = _gone(process, group, seconds)
    if not gone and _ours(process):
        _signal_group(group, signal.SIGKILL)
        gone = _gone(process, group, seconds)
    if gone:
        # Noted before the first process is reaped, while its number is
        # still taken; where another process took it (the first one was
        # reaped before), the group was gone before that one started.
        taken = _started(group) if process.returncode is not None else None
        _list('%d gone %d' % (group, _boot_ticks() if taken is None else taken - 1))
    try:
        process.wait(seconds if gone else 0.1)
    except subprocess.TimeoutExpired:
        pass
    if gone_before:
        raise ServerGone(gone_before)
    return gone


def end_all():
    """Ends every group started and not ended yet; whether all are gone (a
    server found ended by itself has said so, and the others are ended
    all the same)."""
    ended = True
    for process in list(_groups):
        try:
            ended = end(process) and ended
        except ServerGone:
            ended = False
    return ended


atexit.register(end_all)
