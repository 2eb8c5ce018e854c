#!/usr/bin/python3
"""What requests that rewrite the member file can cost other visitors, on
the members' sites that membership_guards_site.py serves (see
MembershipGuardsTestSite.h), as hosting runs them: a hosting server of 64
workers, reached straight (each visitor from an address of the loopback's
own, 127.x.y.z) and through nginx ending TLS in front of it (from whose
X-Forwarded-For the server takes each visitor's address), with a member
file of 10,000 members (1 MB) and requests sent at once from many
connections, all on loopback. Each of these runs on both ways in:

- A profile sent as it is stored writes nothing. Then a crowd of profile
  changes of one member in flight at once (60 on 15 cores, four a core on
  fewer, at least 20; see honest_bounds.py), from as many browsers that
  logged in, each sent again while it is answered busy: the member file is
  rewritten no more often than the member's limit (10), the others are
  refused as too many, while a static page and 12 members' logins are each
  answered within the bound of honest requests (3 seconds, or four times
  the slowest of the same requests without the crowd, measured first).
- 60 changes of one member's profile in flight from one browser (one
  session), each sent again while it is answered busy: each is kept or
  refused as too many, none refused as a stranger's.
- A crowd of sign-ups (as many) from as many addresses while the site's
  changes ahead of them hold the writers' lock (a change of 15 seconds at
  most): each is answered busy (503 with Retry-After) while it is held,
  none kept, and at most 8 of them wait for the lock (holding a worker)
  before they are; a static page and 12 logins meanwhile are each answered
  within the bound.
- A crowd of sign-ups in flight from as many addresses, 3 from each, while
  a static page and 12 members' logins are fetched again and again: each
  sign-up is kept or answered busy, each kept one is in the member file
  once and no refused one is, and the static page and every login are each
  answered within the bound.
- 40 accounts (on 15 cores; four a core on fewer, at least 8) a stranger
  signed up within the hour, 8 from each address, each
  sending its 10 allowed changes of its profile from 2 browsers that
  logged in, two at once, then 60 sign-ups in flight from 60 addresses: a
  member's 10 changes of his own profile meanwhile, one after another, are
  each kept, and 12 members' recovery requests each answered and mailed,
  each answer within the 10 seconds a member's change waits in line.

    membership_rewrites_site.py FOLDER MYSQL_PORT

Run with BRISEL_WEB_SERVER naming a hosting server of web_servers.py (not
"php"). Prints "OK\tname" or "FAIL\tname\tdetail" per check and "DONE" at
the end.
"""
import ctypes
import os
import re
import struct
import sys
import threading
import time
import urllib.parse

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from membership_guards_site import AT_ONCE, Site  # noqa: E402
from membership_site import member_lines, run_in_work_folder  # noqa: E402
from membership_strangers_site import Browser, StrangersSite  # noqa: E402
import honest_bounds  # noqa: E402
import process_groups  # noqa: E402
import web_servers  # noqa: E402

# How long a member's change of his own record (and a recovery request for
# a member's address) waits in line for the changes ahead of it.
MEMBER_WAIT = 10.0

IN_CLOSE_WRITE = 0x8
IN_OPEN = 0x20


class Rewrites:
    """Counts the rewrites of a file: each change of the member file opens
    it for writing and closes it (inotify's IN_CLOSE_WRITE); the pages read
    it without opening it for writing. Its opens are watched too, so that
    no two closes follow each other among the events (inotify makes one of
    two alike that follow each other)."""

    def __init__(self, path):
        self.libc = ctypes.CDLL('libc.so.6', use_errno=True)
        self.fd = self.libc.inotify_init1(os.O_NONBLOCK | os.O_CLOEXEC)
        if self.fd < 0 or self.libc.inotify_add_watch(self.fd, os.fsencode(path), IN_CLOSE_WRITE | IN_OPEN) < 0:
            raise OSError(ctypes.get_errno(), 'inotify on ' + path)

    def count(self):
        """The rewrites since the last count."""
        found = 0
        while True:
            try:
                data = os.read(self.fd, 65536)
            except BlockingIOError:
                return found
            offset = 0
            while offset + 16 <= len(data):
                _, mask, _, length = struct.unpack_from('iIII', data, offset)
                found += 1 if mask & IN_CLOSE_WRITE else 0
                offset += 16 + length

    def close(self):
        os.close(self.fd)


class TimedBrowser(Browser):
    """A browser that notes how long each of its requests took."""

    def __init__(self, address):
        Browser.__init__(self, address)
        self.seconds = []


class RewritesSite(StrangersSite):
    def __init__(self, folder, mysql_port, work):
        StrangersSite.__init__(self, folder, mysql_port, work)
        # As many workers as the hosting the limits are made for.
        self.hosting_workers = 64
        self.way = 'proxy'
        # The crowds in flight: more than a member's limit of changes (10)
        # and than the turns of changes under way (8).
        self.crowd = honest_bounds.crowd(60, 20)
        # The slowest of the honest requests without a crowd, by way in.
        self.quiet = {}

    # ---- The two ways in ----------------------------------------------------------

    def start_php(self, workers=AT_ONCE, options=()):
        """The site's server, whose mails go into the outbox, one file each."""
        self.outbox = os.path.join(self.work, 'outbox')
        if not os.path.isdir(self.outbox):
            os.makedirs(self.outbox)
            os.chmod(self.outbox, 0o777)
        sendmail = os.path.join(self.work, 'outbox-sendmail.sh')
        with open(sendmail, 'w') as f:
            # A name of its own for each mail: process numbers come round
            # again on a busy machine, and a mail named by one took the
            # name of an earlier mail.
            f.write('#!/bin/sh\npart=$(mktemp "%s/mail-XXXXXXXXXX.part") && cat > "$part" && mv "$part" "${part%%.part}.eml"\n'
                    % self.outbox)
        os.chmod(sendmail, 0o755)
        return Site.start_php(self, workers, tuple(options) + ('-d', 'sendmail_path=' + sendmail))

    def straight(self, page, browser, fields=None, headers=None):
        """A request of browser straight to the straight server, from its
        own address of the loopback: (status, headers, body)."""
        return self.from_address(self.straight_port, page, browser, fields, headers)

    def https(self, page, browser, fields=None, headers=None):
        """A request of browser the way of the checks being run."""
        started = time.monotonic()
        if self.way == 'straight':
            answer = self.straight(page, browser, fields, headers)
        else:
            answer = StrangersSite.https(self, page, browser, fields, headers)
        if isinstance(browser, TimedBrowser):
            browser.seconds.append(time.monotonic() - started)
        return answer

    def start_straight(self):
        """The same site on a server of its own that stands behind no proxy
        and takes each connection's address as the visitor's."""
        self.proxies, self.behind_proxy = (), False
        try:
            self.straight_port = self.start_php()
        finally:
            del self.proxies, self.behind_proxy

    # ---- What honest visitors meanwhile get ---------------------------------------

    def honest_meanwhile(self, busy, tag, references=False):
        """While busy() runs: a static page and 12 members' logins, at once,
        again and again (at least once) until it ends; (the answers, the
        slowest request's seconds). With references, as many reference
        pages checking the same members' passwords are sent with the logins
        (see quiet_rounds)."""
        door = self.DOORS['the login form on a flat file']
        done = threading.Event()
        result = []
        # The slowest static page of these rounds, and the seconds of each
        # login and of each reference page (see quiet_rounds).
        self.static_slowest = 0.0
        self.login_seconds = []
        self.reference_seconds = []

        def run():
            try:
                result.append(busy())
            finally:
                done.set()
        worker = threading.Thread(target=run)
        worker.start()
        answers = []
        slowest = 0.0
        round_ = 0
        while True:
            browsers = [TimedBrowser('127.%d.200.%d' % (tag, 12 * (round_ % 20) + i + 1)) for i in range(13)]
            jobs = [lambda: self.static(browsers[12])]
            jobs += [lambda i=i: self.knock(door, browsers[i], 'crowdpass', 'big%d' % (i * 700 + round_ % 700))
                     for i in range(12)]
            checkers = [TimedBrowser('127.%d.201.%d' % (tag, 12 * (round_ % 20) + i + 1))
                        for i in range(12 if references else 0)]
            jobs += [lambda i=i: self.reference(checkers[i], 'big%d' % (i * 700 + round_ % 700))
                     for i in range(len(checkers))]
            answers += self.at_once(jobs)
            slowest = max([slowest] + [s for b in browsers for s in b.seconds])
            self.static_slowest = max([self.static_slowest] + browsers[12].seconds)
            self.login_seconds += [max(b.seconds) for b in browsers[:12] if b.seconds]
            self.reference_seconds += [s for b in checkers for s in b.seconds]
            round_ += 1
            if done.is_set():
                break
        worker.join()
        return answers, slowest, result[0] if result else None

    def quiet_rounds(self, tag):
        """The honest requests of honest_meanwhile, three rounds of them
        with no crowd: the slowest one's seconds, which bound the same
        requests beside a crowd (honest_bounds.bound). After each, a round
        of the same requests with as many reference pages sent with the
        logins: the median of its logins (each login's slowest request) is
        bounded by the median of those pages (honest_bounds.quiet_bound)."""
        answers, slowest, static = [], 0.0, 0.0
        beside, logins, references = [], [], []
        for _ in range(3):
            got, took, _ = self.honest_meanwhile(lambda: None, tag)
            answers += got
            slowest = max(slowest, took)
            static = max(static, self.static_slowest)
            beside += self.honest_meanwhile(lambda: None, tag, references=True)[0]
            static = max(static, self.static_slowest)
            logins += self.login_seconds
            references += self.reference_seconds
        counts = self.counted(answers)
        counts_beside = self.counted(beside)
        login, reference = honest_bounds.median(logins), honest_bounds.median(references)
        bound = honest_bounds.quiet_bound(reference)
        self.check('%s: with no crowd a static page and every login of 12 members are answered (logged in), and with '
                   'as many pages checking their passwords without the module sent with them, the logins\' median within '
                   '%.2f s (%.2f s, the slowest %.2f s, alone %.2f s; the pages\' median %.2f s, their slowest %.2f s; '
                   'the static page\'s slowest %.2f s)'
                   % (self.way, bound, login, max(logins or [0]), slowest, reference, max(references or [0]), static),
                   set(counts) == {'static', 'in'} and set(counts_beside) == {'static', 'in', 'checked'}
                   and len(logins) == len(references) == 36 and login <= bound,
                   '%r %r, the logins\' median %.2f s, the pages\' %.2f s, %d and %d of them'
                   % (counts, counts_beside, login, reference, len(logins), len(references)))
        self.quiet[self.way] = slowest

    def reference(self, browser, name):
        """The reference page's check of name's password (honest_bounds)."""
        status, _, body = self.https('a/reference.php?' + urllib.parse.urlencode({'name': name, 'password': 'crowdpass'}),
                                     browser)
        return honest_bounds.reference_answer(status, body)

    def static(self, browser):
        status, _, body = self.https('a/static.html', browser)
        return 'static' if status == 200 and 'STATIC' in body else '%s %s' % (status, body[:80])

    def honest_check(self, label, answers, slowest):
        counts = self.counted(answers)
        quiet = self.quiet[self.way]
        bound = honest_bounds.bound(quiet)
        self.check('%s: a static page and every login of 12 members are each answered (logged in) within %.1f seconds '
                   '(the slowest in %.2f s, without the crowd %.2f s)' % (label, bound, slowest, quiet),
                   set(counts) == {'static', 'in'} and slowest <= bound,
                   '%r, the slowest request %.1f s' % (counts, slowest))

    # ---- Profiles -------------------------------------------------------------------

    def edit_fields(self, browser, name, password='', username=None):
        """The fields of a change of username's profile (the editor's)."""
        username = self.editor if username is None else username
        _, _, body = self.https('a/fprofile.php', browser)
        token = re.search(r'name="csrf_token" value="([0-9a-f]*)"', body)
        return [('form_name', 'editprofileform'), ('fullname', name), ('username', username), ('password', password),
                ('confirmpassword', password), ('email', username + '@example.com'),
                ('csrf_token', token.group(1) if token else '')]

    def edited(self, browser, fields, again=False):
        """The answer to a post of fields: 'kept', 'limited' or, unless the
        browser sends it again while it is answered busy (as a member
        would, at once), 'busy'."""
        for _ in range(200):
            status, headers, body = self.https('a/fprofile.php', browser, fields)
            if status == 302 and headers.get('location', '').endswith('guarded.php'):
                return 'kept'
            if status == 429 and 'Too many changes of your profile' in body and headers.get('retry-after', '').isdigit():
                return 'limited'
            if status != 503 or 'The member database is busy' not in body or not headers.get('retry-after', '').isdigit():
                return '%s %s' % (status, body[:80])
            if not again:
                return 'busy'
            time.sleep(0.05)
        return 'busy'

    def record(self, name):
        for line in member_lines(self.member_file):
            fields = line.split('|')
            if fields[0] == name:
                return fields
        return None

    def profiles(self, tag):
        """A profile sent as stored writes nothing; then the crowd's changes
        of one member's profile in flight from as many of his browsers at
        one address, each sent again while it is answered busy: the file is
        rewritten at most 10 times, once for each change kept, the others
        are refused as too many; honest visitors are answered meanwhile."""
        self.editor = 'big%d' % (tag * 10 + 1)
        address = '127.%d.100.1' % tag
        door = self.DOORS['the login form on a flat file']
        browsers = [Browser(address) for _ in range(self.crowd)]
        logins = []
        for start in range(0, self.crowd, 10):
            logins += self.at_once([lambda b=b: self.knock(door, b, 'crowdpass', self.editor)
                                    for b in browsers[start:start + 10]])
        stored = self.record(self.editor)
        fields = self.edit_fields(browsers[0], stored[3])
        self.rewrites.count()
        same = self.edited(browsers[0], fields)
        self.check('%s: a profile sent as it is stored is taken and writes nothing' % self.way,
                   logins == ['in'] * self.crowd and same == 'kept' and self.rewrites.count() == 0 and self.record(self.editor) == stored,
                   '%r %s %r' % (self.counted(logins), same, self.record(self.editor)))
        posts = [self.edit_fields(b, 'Edit %d' % i, 'crowdpass' if i % 2 else '') for i, b in enumerate(browsers)]

        def edits():
            return self.at_once([lambda i=i: self.edited(browsers[i], posts[i], True) for i in range(self.crowd)])
        answers, slowest, edits_answers = self.honest_meanwhile(edits, tag)
        counts = self.counted(edits_answers)
        rewrites = self.rewrites.count()
        kept = [i for i, answer in enumerate(edits_answers) if answer == 'kept']
        record = self.record(self.editor)
        self.check('%s: of %d changes of one member\'s profile in flight, each sent again while busy, at most 10 are '
                   'kept, the others refused as too many, and the member file of 10,000 members is rewritten once for '
                   'each kept' % (self.way, self.crowd),
                   1 <= counts.get('kept', 0) <= 10 and counts.get('kept', 0) + counts.get('limited', 0) == self.crowd
                   and rewrites == counts['kept'] and record is not None and record[3] in ['Edit %d' % i for i in kept],
                   '%r, %d rewrites, %r' % (counts, rewrites, record and record[3]))
        self.honest_check('%s: during the %d changes' % (self.way, self.crowd), answers, slowest)

    def one_browser(self, tag):
        """60 changes of one member's profile in flight from one browser (one
        session), each sent again while it is answered busy: each is kept or
        refused as too many, as the limits say, none refused as a
        stranger's; at most 10 are kept."""
        self.editor = 'big%d' % (tag * 10 + 15)
        browser = Browser('127.%d.103.1' % tag)
        login = self.knock(self.DOORS['the login form on a flat file'], browser, 'crowdpass', self.editor)
        posts = [self.edit_fields(browser, 'Crowd %d' % i, 'crowdpass' if i % 2 else '') for i in range(60)]
        answers = self.at_once([lambda i=i: self.edited(browser, posts[i], True) for i in range(60)])
        counts = self.counted(answers)
        self.check('%s: of 60 changes of one member\'s profile in flight from one browser each is kept or refused as '
                   'too many, none as a stranger\'s, and at most 10 are kept' % self.way,
                   login == 'in' and 1 <= counts.get('kept', 0) <= 10
                   and counts.get('kept', 0) + counts.get('limited', 0) == 60, '%r' % counts)

    # ---- Sign-ups -----------------------------------------------------------------

    def signed(self, browser, name):
        _, _, body = self.https('a/join.php', browser)
        token = re.search(r'name="csrf_token" value="([0-9a-f]*)"', body)
        status, headers, body = self.https('a/join.php', browser, [
            ('form_name', 'signupform'), ('fullname', 'New Member'), ('username', name), ('password', 'newpass1'),
            ('confirmpassword', 'newpass1'), ('email', name + '@example.com'),
            ('csrf_token', token.group(1) if token else '')])
        if status == 302 and headers.get('location', '').endswith('guarded.php'):
            return 'kept'
        if status == 503 and 'The member database is busy' in body and headers.get('retry-after', '').isdigit():
            return 'busy'
        return '%s %s' % (status, body[:80])

    def held_lock(self, tag):
        """The crowd's sign-ups from as many addresses while the site's
        change ahead of them holds the writers' lock (15 seconds at most):
        each is answered busy while it is held, none is kept."""
        lock = os.path.join(self.members_folder, '.usersdb.php.logins', 'lock.php')
        before = member_lines(self.member_file)
        waited = self.waits()
        holder = process_groups.hold_lock(web_servers.SERVER_USER, lock)
        ends = threading.Timer(15, process_groups.end, (holder,))
        ends.start()
        try:
            def signups():
                return self.at_once([lambda i=i: self.signed(Browser('127.%d.%d.%d' % (tag, 110 + i // 200, i % 200 + 1)),
                                                             'held%d_%d' % (tag, i)) for i in range(self.crowd)])
            answers, slowest, signed = self.honest_meanwhile(signups, tag)
            held = holder.poll() is None
        finally:
            ends.cancel()
            process_groups.end(holder)
        waited = self.waits() - waited
        self.check('%s: %d sign-ups in flight while the changes ahead of them hold the member file are each answered '
                   'busy meanwhile, none kept, and no more than 8 of them wait for it, holding a worker'
                   % (self.way, self.crowd), held and signed == ['busy'] * self.crowd and member_lines(self.member_file) == before
                   and 1 <= waited <= 8, '%r, held to the end: %r, %d waited' % (self.counted(signed), held, waited))
        self.honest_check('%s: meanwhile' % self.way, answers, slowest)

    def waits(self):
        """How many changes waited for the writers' lock and were answered
        busy: the server's log names each."""
        return self.server_log().count('the changes ahead of this one took longer than')

    def signups(self, tag):
        """The crowd's sign-ups in flight from as many addresses, 3 from
        each, while honest visitors are answered: each kept or answered
        busy, each kept one in the member file once, no refused one in it."""
        before = set(line.split('|')[0] for line in member_lines(self.member_file))
        names = {}
        lock = threading.Lock()

        def sender(i):
            browser = Browser('127.%d.%d.%d' % (tag, 120 + i // 200, i % 200 + 1))
            for k in range(3):
                name = 'join%d_%d_%d' % (tag, i, k)
                answer = self.signed(browser, name)
                with lock:
                    names[name] = answer

        def sends():
            threads = [threading.Thread(target=sender, args=(i,)) for i in range(self.crowd)]
            for thread in threads:
                thread.start()
            for thread in threads:
                thread.join()
        answers, slowest, _ = self.honest_meanwhile(sends, tag)
        counts = self.counted(list(names.values()))
        lines = member_lines(self.member_file)
        stored = [line.split('|')[0] for line in lines if line.count('|') >= 5]
        kept = sorted(name for name, answer in names.items() if answer == 'kept')
        new = sorted(name for name in stored if name not in before)
        self.check('%s: of %d sign-ups, %d in flight from as many addresses, each is kept or answered busy; the member '
                   'file then holds each kept one once and none of the others, sealed' % (self.way, 3 * self.crowd, self.crowd),
                   counts.get('kept', 0) >= 1 and counts.get('kept', 0) + counts.get('busy', 0) == 3 * self.crowd
                   and new == kept and len(stored) == len(set(stored)) and re.fullmatch(
                       r'#members \d+ [0-9a-f]{64}', open(self.member_file, newline='').read().split('\r\n')[1]) is not None,
                   '%r, %d new records' % (counts, len(new)))
        self.honest_check('%s: during the sign-ups' % self.way, answers, slowest)

    # ---- Strangers' accounts and sign-ups beside members ---------------------------

    def own_edits(self, browser, name, count):
        """A member's count changes of his own profile, one after another, as
        he sends them: each answer ('kept', 'limited', 'busy' or the status),
        and the slowest one's seconds."""
        answers, slowest = [], 0.0
        for k in range(count):
            fields = self.edit_fields(browser, 'Honest %d' % k, 'crowdpass' if k % 2 else '', name)
            started = time.monotonic()
            answers.append(self.edited(browser, fields))
            slowest = max(slowest, time.monotonic() - started)
        return answers, slowest

    def recovered(self, browser, email):
        """A recovery request for email: ('answered', seconds) for the
        redirect to the page after it, or the status and start."""
        _, _, body = self.https('a/recover.php', browser)
        token = re.search(r'name="csrf_token" value="([0-9a-f]*)"', body)
        started = time.monotonic()
        status, headers, body = self.https('a/recover.php', browser, [
            ('form_name', 'forgotpasswordform'), ('email', email), ('csrf_token', token.group(1) if token else '')])
        seconds = time.monotonic() - started
        if status == 302 and headers.get('location', '').endswith('recover.php'):
            return 'answered', seconds
        return '%s %s' % (status, body[:80]), seconds

    def mailed(self, emails, before):
        """The addresses of emails for which a recovery mail came into the
        outbox (files not in before), waiting up to 30 seconds for all."""
        deadline = time.monotonic() + 30
        while True:
            found = set()
            for path in os.listdir(self.outbox):
                if path.endswith('.eml') and path not in before:
                    with open(os.path.join(self.outbox, path), errors='replace') as f:
                        text = f.read()
                    # With its link, or where the server cannot tell the
                    # site's address, saying so.
                    if 'token=' in text or 'set a new password' in text:
                        found.update(e for e in emails if 'To: ' + e in text)
            if found == set(emails) or time.monotonic() >= deadline:
                return sorted(found)
            time.sleep(0.1)

    def strangers_accounts(self, tag):
        """40 accounts a stranger signed up within the hour from 5 addresses,
        each sending its 10 allowed changes from 2 browsers that logged in,
        two at once (each sent again a little later while it is answered
        busy),
        then 60 sign-ups in flight from 60 addresses: a member's
        10 changes of his own profile meanwhile are each kept, and 12
        members' recovery requests each answered and mailed, each answer
        within the bound."""
        # 40 accounts on 15 cores, sized to the cores on fewer (each of their
        # changes is a rewrite of the member file, which costs the machine's
        # cores whatever the site does), at least 8.
        count = honest_bounds.crowd(40, 8)
        accounts = ['acct%d_%d' % (tag, k) for k in range(count)]
        joined = []
        for start in range(0, count, 8):
            # 8 sign-ups from each address, within its limit; each sent
            # again while it is answered busy.
            def join(k):
                browser = Browser('127.%d.130.%d' % (tag, k // 8 + 1))
                for _ in range(100):
                    answer = self.signed(browser, accounts[k])
                    if answer != 'busy':
                        return answer
                    time.sleep(0.05)
                return 'busy'
            joined += self.at_once([lambda k=k: join(k) for k in range(start, min(start + 8, count))])
        door = self.DOORS['the login form on a flat file']
        browsers = {}
        logins = []
        for k, account in enumerate(accounts):
            browsers[account] = [Browser('127.%d.%d.%d' % (tag, 140 + k // 100, (k % 100) * 2 + i + 1)) for i in range(2)]
        for start in range(0, count, 10):
            logins += self.at_once([lambda b=b, a=a: self.knock(door, b, 'newpass1', a)
                                    for a in accounts[start:start + 10] for b in browsers[a]])
        self.check('%s: %d accounts are signed up within the hour from %d addresses and each logs in from 2 browsers'
                   % (self.way, count, (count + 7) // 8), joined == ['kept'] * count and logins == ['in'] * (2 * count),
                   '%r %r' % (self.counted(joined), self.counted(logins)))
        member = 'big%d' % (tag * 10 + 2)
        own = Browser('127.%d.101.1' % tag)
        honest_logins = [self.knock(door, own, 'crowdpass', member)]
        recovering = ['big%d' % (tag * 10 + 3 + i) for i in range(12)]
        before = set(os.listdir(self.outbox))

        done = threading.Event()

        def edits_of(account, i):
            # Half the account's 10 changes from each of its browsers, one
            # after another, each sent again a little later while it is
            # answered busy, until the member's own changes are made.
            browser = browsers[account][i]
            answers = []
            for k in range(i, 10, 2):
                fields = self.edit_fields(browser, 'Stranger %d' % k, '', account)
                while True:
                    answer = self.edited(browser, fields)
                    if answer != 'busy' or done.is_set():
                        break
                    time.sleep(0.25)
                answers.append(answer)
                if done.is_set():
                    break
            return answers

        def flood():
            return [answer for answers in self.at_once([lambda a=a, i=i: edits_of(a, i) for a in accounts for i in range(2)])
                    for answer in (answers if isinstance(answers, list) else [answers])]

        def signups():
            return self.at_once([lambda i=i: self.signed(Browser('127.%d.%d.%d' % (tag, 160 + i // 200, i % 200 + 1)),
                                                         'crowd%d_%d' % (tag, i)) for i in range(60)])

        def recoveries():
            return self.at_once([lambda i=i: self.recovered(Browser('127.%d.102.%d' % (tag, i + 1)),
                                                            recovering[i] + '@example.com') for i in range(12)])
        result = {}
        signing = threading.Event()

        def strangers():
            try:
                result['edits'] = flood()
            finally:
                signing.set()
            result['signups'] = signups()

        def members():
            signing.wait(120)
            result['recovered'] = recoveries()
        workers = [threading.Thread(target=strangers), threading.Thread(target=members)]
        for worker in workers:
            worker.start()
        try:
            edits, slowest = self.own_edits(own, member, 10)
        finally:
            done.set()
        for worker in workers:
            worker.join()
        recovered = result.get('recovered') or [('none', 0.0)]
        record = self.record(member)
        mailed = self.mailed([m + '@example.com' for m in recovering], before)
        slowest_recovery = max(seconds for _, seconds in recovered)
        # A member's change waits in line behind the changes under way of
        # every account, the stranger's among them, each a rewrite of the
        # member file: within the wait the site gives it (10 seconds), or
        # the bound of honest requests where that is longer.
        bound = max(MEMBER_WAIT, honest_bounds.bound(self.quiet[self.way]))
        self.check('%s: while %d accounts a stranger signed up each send their 10 changes, two at once, and then 60 sign-ups '
                   'are in flight, a member\'s 10 changes of his own profile are each kept within %.1f seconds'
                   % (self.way, count, bound), honest_logins == ['in'] and edits == ['kept'] * 10 and slowest <= bound
                   and record is not None and record[3] == 'Honest 9',
                   '%r, the slowest %.1f s, %r; the stranger\'s changes %r, sign-ups %r'
                   % (self.counted(edits), slowest, record and record[3], self.counted(result.get('edits', [])),
                      self.counted(result.get('signups', []))))
        self.check('%s: and 12 members\' recovery requests meanwhile are each answered within %.1f seconds and mailed'
                   % (self.way, bound), [a for a, _ in recovered] == ['answered'] * 12 and slowest_recovery <= bound
                   and len(mailed) == 12, '%r, the slowest %.1f s, %d mailed'
                   % (self.counted([a for a, _ in recovered]), slowest_recovery, len(mailed)))

    # ---- Running ----------------------------------------------------------------------

    def seed_members(self):
        digest = self.hash('crowdpass')
        with open(self.member_file, 'a', newline='') as f:
            for i in range(10000):
                f.write('big%d|%s|big%d@example.com|Big Member %d|1|NA\r\n' % (i, digest, i, i))
        with open(os.path.join(self.folder, 'a', 'static.html'), 'w') as f:
            f.write('<!DOCTYPE html><title>Static</title><p>STATIC</p>\n')
        honest_bounds.reference_page(os.path.join(self.folder, 'a', 'reference.php'), self.member_file)

    def run(self):
        self.serve(self.rewrites_checks)

    def rewrites_checks(self):
        if self.kind == 'php':
            raise RuntimeError('run this on a hosting server: php -S sees every visitor at one address')
        self.seed_members()
        self.start_straight()
        self.start_proxy()
        # The first look seals the file and makes PHP's own folder.
        self.knock(self.DOORS['the login form on a flat file'], Browser('127.0.0.2'), 'crowdpass', 'big0')
        self.rewrites = Rewrites(self.member_file)
        try:
            for tag, way in ((10, 'straight'), (20, 'proxy')):
                self.way = way
                self.quiet_rounds(tag)
                self.profiles(tag)
                self.one_browser(tag)
                self.held_lock(tag)
                self.signups(tag)
                self.pass_window(3601)
                self.strangers_accounts(tag)
                self.pass_window(3601)
        finally:
            self.rewrites.close()
            self.check('the TLS proxy is ended with its process group', process_groups.end(self.proxy))
        self.owners_file_check('after the changes')
        self.server_log_check(self.servers)


def main():
    folder, port = sys.argv[1], int(sys.argv[2])
    return run_in_work_folder('membership-rewrites-', lambda work: RewritesSite(folder, port, work).run())


if __name__ == '__main__':
    sys.exit(main())
