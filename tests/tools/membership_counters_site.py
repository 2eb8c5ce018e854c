#!/usr/bin/python3
"""Attacks the failed-login counters of the members' sites that
membership_guards_site.py serves (see MembershipGuardsTestSite.h), all on
loopback: guesses sent at once on a counters table of a server whose
default engine is MyISAM, and a second local account of the host that
tries to make the counters first, where the member file lies and in the
temporary folders, to read them, empty them or take them away, or that
holds a lock on the member file while members log in; a second MySQL
account that holds the counters' lock; members who log in together from
one address.

    membership_counters_site.py FOLDER MYSQL_PORT

The second account is "briselother" (scripts/setup.sh makes it). The
member files and the counters answer "not found" over HTTP. Prints
"OK\tname" or "FAIL\tname\tdetail" per check and "DONE" at the end.
"""
import glob
import hashlib
import os
import pwd
import shutil
import subprocess
import sys
import threading

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from membership_guards_site import AT_ONCE, LIMIT, Site  # noqa: E402
from membership_site import run_in_work_folder  # noqa: E402
from processor_site import sql  # noqa: E402
import process_groups  # noqa: E402
import web_servers  # noqa: E402

OTHER = 'briselother'
CROWD = ['crowd%d' % i for i in range(AT_ONCE)]
REFUSED = 'The member database cannot be reached'


def owner_of(path):
    """The account that owns path (None: gone)."""
    try:
        return os.lstat(path).st_uid
    except FileNotFoundError:
        return None


def as_other(*command):
    """Runs command as the second account; (status, output)."""
    result = subprocess.run(['setpriv', '--reuid=' + OTHER, '--regid=' + OTHER, '--init-groups'] + list(command),
                            capture_output=True, text=True)
    return result.returncode, (result.stdout + result.stderr).strip()


class CountersSite(Site):
    def __init__(self, folder, mysql_port, work):
        Site.__init__(self, folder, mysql_port, work)
        # Every guess of a race is judged at the same moment as the others.
        self.hosting_workers = AT_ONCE

    def server_log(self):
        return open(self.error_log).read() if os.path.exists(self.error_log) else ''

    def right_login(self, page, username, password):
        cookies, token = self.visit(page)
        return self.request(page, [('form_name', 'loginform'), ('username', username), ('password', password),
                                   ('csrf_token', token)], cookies=cookies)

    # ---- MyISAM ------------------------------------------------------------

    def myisam_race(self):
        """The administration page makes the counters table on a server
        whose default engine is MyISAM; 32 guesses at once on it are
        judged exactly as often as the limit allows."""
        sql(self.socket, 'SET GLOBAL default_storage_engine = MyISAM')
        status, _, body, _ = self.request('a/loginadmin.php')
        engine = sql(self.socket, "SELECT ENGINE FROM information_schema.TABLES WHERE TABLE_SCHEMA = 'membersdb' "
                                  "AND TABLE_NAME = 'members_logins'")
        self.check('on a server whose default engine is MyISAM the counters table is MyISAM', status == 200
                   and engine == [['MyISAM']], '%s %r %s' % (status, engine, body[:200]))

        # Two accounts, one race each: a count that holds only by luck
        # shows in one of them.
        for name, right_password in (('racer', 'racerpass'), ('bob', 'bobmysql')):
            def send(i, visitor):
                cookies, token = visitor
                password = right_password if i == AT_ONCE else 'wrong%d' % i
                return self.request('a/mlogin.php', [('form_name', 'loginform'), ('username', name),
                                                     ('password', password), ('csrf_token', token)], cookies=cookies)
            answers = self.at_once(lambda i: self.visit('a/mlogin.php'), send)
            right = send(AT_ONCE, self.visit('a/mlogin.php'))
            judged = [a for a in answers if a[0] == 302]
            refused = [a for a in answers if a[0] == 429 and 'Too many failed logins' in a[2]]
            self.check('of %d wrong guesses for %s sent at once on a MyISAM counters table exactly %d are judged, the '
                       'others refused as too many' % (AT_ONCE, name, LIMIT), len(judged) == LIMIT
                       and len(refused) == AT_ONCE - LIMIT,
                       '%d judged, %d refused: %r' % (len(judged), len(refused),
                                                      sorted(set((a[0], a[2][:80]) for a in answers))))
            self.check('then the right password of %s is refused too' % name, right[0] == 429,
                       '%s %s' % (right[0], right[2][:200]))
        # A member's count is kept negative: it is never dropped for room.
        rows = sql(self.socket, "SELECT ABS(failures) FROM membersdb.members_logins WHERE failures <> 0 AND name NOT LIKE '~%' "
                                'ORDER BY ABS(failures)')
        self.check('the counters hold the guesses judged, the account\'s at the limit', rows is not None
                   and [str(LIMIT)] in rows, repr(rows))

    # ---- A second MySQL account -------------------------------------------------

    def foreign_lock(self):
        """A second MySQL account, with rights on another database only,
        holds every lock whose name it can work out from the store's public
        names while 16 members log in at once on the MyISAM counters table:
        each is logged in. The sessions they get hold no account of the
        database."""
        sql(self.socket, "CREATE DATABASE otherdb; CREATE USER 'stranger'@'%' IDENTIFIED BY 'stranger-secret'; "
            "GRANT ALL ON otherdb.* TO 'stranger'@'%';")
        members = ['member%d' % i for i in range(AT_ONCE // 2)]
        sql(self.socket, 'INSERT INTO membersdb.members VALUES ' + ', '.join(
            "('%s', '%s', '%s@example.com', '%s', 1, 'NA')" % (name, self.hash(name + 'pass'), name, name.title())
            for name in members) + '; DELETE FROM membersdb.members_logins;')
        names = ['brisel-logins-' + hashlib.sha256(text.encode()).hexdigest()[:48]
                 for text in ('membersdb\0`members_logins`', 'membersdb\0members_logins', 'membersdb\0`members`')]
        holder = process_groups.start(['mariadb', '--no-defaults', '-h', '127.0.0.1', '-P', str(self.mysql_port),
                                       '-ustranger', '-pstranger-secret', '-B', '-N', '-e',
                                       'SELECT ' + ', '.join("GET_LOCK('%s', 0)" % n for n in names) +
                                       '; SELECT SLEEP(600);'], stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
        try:
            held = None
            while holder.poll() is None:
                held = sql(self.socket, 'SELECT ' + ', '.join("IS_USED_LOCK('%s') IS NOT NULL" % n for n in names))
                if held == [['1'] * len(names)]:
                    break
            self.check('the second MySQL account holds the locks it can name', held == [['1'] * len(names)],
                       '%r %r' % (held, holder.poll()))
            visitors = [self.visit('a/mlogin.php') for _ in members]
            barrier = threading.Barrier(len(members))
            answers = [None] * len(members)

            def send(i):
                cookies, token = visitors[i]
                try:
                    barrier.wait(60)
                    answers[i] = self.request('a/mlogin.php', [('form_name', 'loginform'), ('username', members[i]),
                                                               ('password', members[i] + 'pass'),
                                                               ('csrf_token', token)], cookies=cookies)
                except Exception as error:  # a failed request is an answer too
                    answers[i] = (0, {}, repr(error), {})
            threads = [threading.Thread(target=send, args=(i,)) for i in range(len(members))]
            for thread in threads:
                thread.start()
            for thread in threads:
                thread.join()
        finally:
            process_groups.end(holder)
        opened = []
        for i, answer in enumerate(answers):
            cookies = dict(visitors[i][0])
            cookies.update(answer[3])
            opened.append(self.request('a/guarded.php', cookies=cookies)[0] if answer[0] == 302 else None)
        self.check('while it holds them, %d members logging in at once are each logged in' % len(members),
                   all(a[0] == 302 and a[1].get('location', '').endswith('guarded.php') for a in answers)
                   and opened == [200] * len(members),
                   '%r %r' % (sorted(set((a[0], a[2][:80]) for a in answers)), opened))
        sessions = [path for folder in (self.work, os.path.join(self.work, 'sessions'))
                    for path in glob.glob(os.path.join(folder, 'sess_*'))]
        texts = [open(path, errors='replace').read() for path in sessions]
        self.check('the members\' sessions name their store without the database\'s account',
                   texts and any('member0' in text for text in texts)
                   and not any('limited-secret' in text or '"limited"' in text for text in texts),
                   '%d sessions %r' % (len(texts), [t for t in texts if 'limited' in t][:2]))

    def named_lock(self, meanwhile):
        """The second MySQL account learns the locks' names (as it can where
        the server shows every account the locks held) and holds them: a
        login is refused as a store failure, and the server log names the
        cause. The login waits for the lock as long as for the site's own
        requests ahead of it (30 seconds): meanwhile() runs while it waits."""
        secret = sql(self.socket, "SELECT failures, last FROM membersdb.members_logins WHERE name = '~lock'")
        # The lock of each shard of the counts, and of each account's
        # known browsers.
        names = ['brisel-logins-' + hashlib.sha256(('%s\0%s\0`members_logins`\0%s' % (secret[0][0], secret[0][1], shard))
                                                   .encode()).hexdigest()[:48]
                 for shard in ['k%02x' % i for i in range(256)] + ['v%02x' % i for i in range(256)]]
        name = names[-1]
        holder = process_groups.start(['mariadb', '--no-defaults', '-h', '127.0.0.1', '-P', str(self.mysql_port),
                                       '-ustranger', '-pstranger-secret', '-B', '-N', '-e',
                                       'SELECT ' + ', '.join("GET_LOCK('%s', 0)" % n for n in names) + '; SELECT SLEEP(600);'],
                                      stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
        try:
            while holder.poll() is None and sql(self.socket, "SELECT IS_USED_LOCK('%s') IS NULL" % name) == [['1']]:
                pass
            answer = []

            def log_in():
                try:
                    answer.append(self.right_login('a/mlogin.php', 'member0', 'member0pass'))
                except Exception as error:  # a failed request is an answer too
                    answer.append((0, {}, repr(error), {}))
            login = threading.Thread(target=log_in)
            login.start()
            try:
                meanwhile()
            finally:
                login.join()
        finally:
            process_groups.end(holder)
        status, _, body, _ = answer[0]
        self.check('while another MySQL account holds the lock it learnt, a login is refused as a store failure and '
                   'the log names the cause', status == 500 and REFUSED in body
                   and 'another account of the database server holds the lock' in self.server_log(),
                   '%s %s %s' % (status, body[:200], self.server_log()[-600:]))

    # ---- A second account ------------------------------------------------------

    def squatted(self):
        """Site a's member file lies in the folder of its own that the web
        server writes by its group: the second account cannot make the counters first, and the
        counters the web server makes are out of its reach. The same folder
        open to every account (mode 777): whatever the second account made
        there first, the logins are refused and nothing is written into its
        files; the owner is told why."""
        folder = self.members_folder
        made = os.path.join(folder, '.usersdb.php.logins')
        old = os.path.join(folder, '.usersdb.php.logins.php')
        tries = {'make the folder': as_other('mkdir', made), 'make the file of earlier versions': as_other('touch', old),
                 'link the folder': as_other('ln', '-s', self.work, made)}
        status, _, body, _ = self.right_login('a/login.php', 'alice', 'alicepass')
        self.check('the second account cannot make the counters first where the web server writes by its group',
                   all(result[0] != 0 for result in tries.values()) and status == 302, '%r %s %s' % (tries, status,
                                                                                                    body[:200]))
        info = os.lstat(made) if os.path.lexists(made) else None
        server = os.getuid() if self.kind == 'php' else pwd.getpwnam(web_servers.SERVER_USER).pw_uid
        self.check('the counters\' folder is the web server\'s own, closed to others', info is not None
                   and not os.path.islink(made) and os.path.isdir(made) and info.st_uid == server
                   and info.st_mode & 0o777 == 0o700, '%r %d' % (info, server))
        for i in range(LIMIT):
            self.right_login('a/login.php', 'bob', 'wrong%d' % i)
        counts = sorted(glob.glob(made + '/counts/*.php'))
        tries = {'read': as_other('cat', *counts),
                 'empty': as_other('truncate', '-s', '0', *counts),
                 'move away': as_other('mv', made, made + '.gone'),
                 'remove': as_other('rm', '-rf', made),
                 'make beside': as_other('touch', made + '/other.php', made + '/counts/other.php')}
        status, _, body, _ = self.right_login('a/login.php', 'bob', 'bobflat')
        self.check('the second account can neither read, empty, move away nor remove the counters',
                   counts and all(result[0] != 0 for result in tries.values())
                   and all(os.path.isfile(path) and os.path.getsize(path) > 0 for path in counts), repr(tries))
        self.check('and the account stays locked', status == 429 and 'Too many failed logins' in body,
                   '%s %s' % (status, body[:200]))

        mode = os.stat(folder).st_mode & 0o7777
        os.chmod(folder, 0o777)
        elsewhere = os.path.join(self.work, 'elsewhere')
        os.makedirs(elsewhere)
        os.chown(elsewhere, pwd.getpwnam(OTHER).pw_uid, pwd.getpwnam(OTHER).pw_gid)
        moved = as_other('mv', made, made + '.gone')
        attempts = (('nothing', []),
                    ('a folder of its own', [['mkdir', '-m', '777', made], ['touch', made + '/counters.php'],
                                             ['chmod', '666', made + '/counters.php']]),
                    ('a link to a folder of its own', [['ln', '-s', elsewhere, made]]))
        for name, steps in attempts:
            ran = [as_other(*step) for step in steps] + [as_other('touch', old), as_other('chmod', '666', old)]
            status, _, body, _ = self.right_login('a/login.php', 'alice', 'alicepass')
            written = [path for path in [old] + glob.glob(made + '/**', recursive=True) + glob.glob(elsewhere + '/**', recursive=True)
                       if os.path.isfile(path) and os.path.getsize(path) > 0]
            self.check('in a folder every account may write, with %s made first by the second account, the login is '
                       'refused and nothing written into its files' % name, all(r[0] == 0 for r in ran)
                       and status == 500 and REFUSED in body and not written, '%r %s %s %r' % (ran, status, body[:200],
                                                                                            written))
            # The owner removes what the other account made.
            if os.path.islink(made) or os.path.isfile(made):
                os.unlink(made)
            shutil.rmtree(made, ignore_errors=True)
            os.unlink(old)
        self.check('there the second account could move the counters away, and the server log tells the owner',
                   moved[0] == 0 and 'is writable for every account of the server' in self.server_log(),
                   '%r %s' % (moved, self.server_log()[-800:]))
        shutil.rmtree(made + '.gone', ignore_errors=True)
        os.chmod(folder, mode)

    def no_place(self):
        """Site b's member file lies in a folder the web server may not
        write: the counters go to no temporary folder, whatever the second
        account made there under the names earlier versions used; the login
        is refused and the owner told."""
        folder = os.path.join(self.folder, 'b')
        os.chmod(folder, 0o755)
        place = os.path.realpath(os.path.join(folder, 'usersdb.php'))
        name = 'brisel-logins-' + hashlib.sha256(place.encode()).hexdigest() + '.php'
        temporaries = ['/tmp', os.path.join(self.work, 'php-tmp')]
        before = {t: set(os.listdir(t)) for t in temporaries if os.path.isdir(t)}
        baits = []
        for temporary in before:
            bait = os.path.join(temporary, name)
            if as_other('touch', bait)[0] == 0 and as_other('chmod', '666', bait)[0] == 0:
                baits.append(bait)
        status, _, body, _ = self.right_login('b/login.php', 'alice', 'alicebee')
        # What the second account made is left out: another run of this
        # check on the machine may be laying its baits in /tmp meanwhile.
        other = pwd.getpwnam(OTHER).pw_uid
        after = {t: set(n for n in set(os.listdir(t)) - before[t] - {name} if owner_of(os.path.join(t, n)) != other)
                 for t in before}
        self.check('a member file whose folder takes no file: the login is refused, never counted in a temporary '
                   'folder', baits and status == 500 and REFUSED in body and all(os.path.getsize(b) == 0 for b in baits)
                   and not any(n.startswith('brisel-logins') for t in after for n in after[t]),
                   '%r %s %s %r' % (baits, status, body[:200], after))
        self.check('the server log names the folder the web server must be able to write',
                   'the folder %s must be writable for' % os.path.realpath(folder) in self.server_log(),
                   self.server_log()[-800:])
        for bait in baits:
            os.unlink(bait)
        web_servers.open_to_server_group(folder)

    # ---- Over HTTP -----------------------------------------------------------------

    def not_found(self):
        """An owner's member file of an earlier version (its first line only
        exits) takes the guard line at its first change; then it and the
        counters answer "not found" over HTTP."""
        path = self.member_file
        with open(path, 'w', newline='') as f:
            f.write('<?php exit; ?>\r\nann|%s|ann@example.com|Ann|1|NA\r\n' % hashlib.md5(b'annpass').hexdigest())
        status, _, body, _ = self.right_login('a/login.php', 'ann', 'annpass')
        self.check('an old digest logs in, which rewrites the member file', status == 302, '%s %s' % (status, body[:200]))
        self.request('a/single.php', [('form_name', 'pagepassword'), ('password', 'wrong'), ('csrf_token', 'x')])
        cookies, token = self.visit('a/single.php')
        self.request('a/single.php', [('form_name', 'pagepassword'), ('password', 'wrong'), ('csrf_token', token)],
                     cookies=cookies)
        answers = {}
        # The files of counts and of places of guesses being judged, the
        # first few of each folder.
        kept = [os.path.relpath(path, self.folder) for logins in ('.usersdb.php.logins', '.single.php.logins')
                for shelf in ('counts', 'places')
                for path in sorted(glob.glob(os.path.join(self.folder, 'a/member-data', logins, shelf, '*.php')))[:4]]
        self.check('the counts and the places of the login and of the one-password page are kept in files of their own',
                   len([page for page in kept if '/counts/' in page]) >= 2 and len([page for page in kept if '/places/' in page]) >= 2,
                   repr(kept))
        for page in ['a/member-data/usersdb.php', 'a/member-data/.usersdb.php.logins/secret.php',
                     'a/member-data/.usersdb.php.logins/lock.php', 'a/member-data/.single.php.logins/secret.php'] + kept:
            status, _, body, _ = self.request(page)
            answers[page] = (status, body[:100], os.path.isfile(os.path.join(self.folder, page)))
        self.check('the member file and the counters answer "not found" and show nothing over HTTP',
                   all(a[0] == 404 and a[1] == '' and a[2] for a in answers.values()), repr(answers))
        for listed in ('a/member-data/', 'a/member-data/.usersdb.php.logins/', 'a/member-data/.usersdb.php.logins/counts/',
                       'a/member-data/.usersdb.php.logins/places/'):
            status, _, body, _ = self.request(listed)
            self.check('%s lists nothing over HTTP' % listed, status in (200, 403, 404) and 'usersdb.php' not in body
                       and 'counters.php' not in body and 'Index of' not in body, '%s %s' % (status, body[:300]))
        # A member file of the older guard whose lines hold a visitor's
        # "<?php }": the first login converts it.
        with open(path, 'w', newline='') as f:
            f.write('<?php exit; ?>\r\neve|%s|eve@example.com|<?php }|1|NA\r\n' % self.hash('evepass'))
        status, _, body, _ = self.right_login('a/login.php', 'eve', 'evepass')
        linted = subprocess.run(['php', '-l', path], capture_output=True, text=True)
        served = self.request('a/member-data/usersdb.php')
        self.check('a member file of the older guard holding a visitor\'s "<?php }" is converted when read: valid PHP, '
                   'and "not found" over HTTP', status == 302 and linted.returncode == 0 and served[0] == 404
                   and served[2] == '', '%s %s %s %r' % (status, linted.stdout, linted.stderr, served[:3]))
        status, _, body, _ = self.request('a/member-data/usersdb.php.lock')
        self.check('after the member file changed, no lock file beside it answers over HTTP', status in (403, 404)
                   and not os.path.exists(path + '.lock'), '%s %s' % (status, body[:100]))

    # ---- A lock held by another account ---------------------------------------

    def add_crowd(self):
        """The members of site a's flat file that log in together below."""
        path = self.member_file
        digest = self.hash('crowdpass')
        with open(path, 'a', newline='') as f:
            for name in CROWD:
                f.write('%s|%s|%s@example.com|%s|1|NA\r\n' % (name, digest, name, name.title()))
        with open(os.path.join(self.folder, 'a', 'ping.php'), 'w') as f:
            f.write('<?php echo "pong";\n')

    def crowd_logins(self, password=lambda i: 'crowdpass', names=CROWD, ping=False):
        """The logins of names on site a, sent at once from as many
        connections (ping: with a request for a page that needs no member
        file, one more than the server has workers); their answers."""
        def send(i, visitor):
            if i == len(names):
                return self.request('a/ping.php')
            cookies, token = visitor
            return self.request('a/login.php', [('form_name', 'loginform'), ('username', names[i]),
                                                ('password', password(i)), ('csrf_token', token)], cookies=cookies)
        return self.at_once(lambda i: self.visit('a/login.php') if i < len(names) else None, send,
                            len(names) + (1 if ping else 0))

    def join(self, name):
        """A sign-up of name on site a's open sign-up page; its answer."""
        cookies, token = self.visit('a/join.php')
        return self.request('a/join.php', [('form_name', 'signupform'), ('fullname', 'New Member'), ('username', name),
                                           ('password', 'newpass1'), ('confirmpassword', 'newpass1'),
                                           ('email', name + '@example.com'), ('csrf_token', token)], cookies=cookies)

    def held_lock(self):
        """The second account, which may read the member file (664, where
        the owner left it open to every account, as earlier versions
        advised), holds a lock on it, and then on the lock file of earlier
        versions: members logging in at once, as many as the server has PHP
        workers, are each logged in while it holds on (a page reads the
        member file without a lock), and a sign-up, which changes the file,
        is refused as a store failure after 3 seconds, not held; the owner
        is told why. Once the lock is let go, a sign-up is kept."""
        path = os.path.realpath(self.member_file)
        mode = os.stat(path).st_mode & 0o777
        os.chmod(path, 0o664)
        for name, held, newcomer in (('the member file', path, 'heldfile'),
                                     ('the lock file of earlier versions', path + '.lock', 'heldlock')):
            if not os.path.exists(held):
                shutil.copy2(path, held)
                owner = os.stat(path)
                os.chown(held, owner.st_uid, owner.st_gid)
            holder = process_groups.hold_lock(OTHER, held)
            try:
                answers = self.crowd_logins(ping=True)
                joined = self.join(newcomer)
                holding = holder.poll() is None
            finally:
                process_groups.end(holder)
            pinged = answers.pop()
            self.check('while the second account holds a lock on %s, %d members logging in at once are each logged '
                       'in, and a page that needs no member file answers' % (name, AT_ONCE),
                       holding and all(a[0] == 302 and a[1].get('location', '').endswith('guarded.php') for a in answers)
                       and pinged[0] == 200 and pinged[2] == 'pong',
                       '%r %r %r' % (holding, sorted(set((a[0], a[2][:80]) for a in answers)), pinged[:3]))
            self.check('and a sign-up, which changes %s, is refused as a store failure' % name,
                       joined[0] == 500 and REFUSED in joined[2], '%s %s' % (joined[0], joined[2][:200]))
        os.unlink(path + '.lock')
        os.chmod(path, mode)
        self.check('the server log tells the owner the lock was held too long, naming both files',
                   all('%s stayed locked for 3 seconds' % held in self.server_log() for held in (path, path + '.lock')),
                   self.server_log()[-800:])
        joined = self.join('afterheld')
        self.check('once the lock is let go, a sign-up is kept', joined[0] == 302
                   and 'afterheld|' in open(path, newline='').read(), '%s %s' % (joined[0], joined[2][:200]))

    # ---- Many members behind one address ----------------------------------------

    def crowd(self):
        """The crowd logs in with right passwords at once from one address
        (as from behind a NAT or a proxy): each member is logged in. Then
        as many wrong guesses at once for as many names: at most the
        address's limit is judged, the others refused, and a member's right
        password from that address then too."""
        answers = self.crowd_logins()
        self.check('%d members with right passwords logging in at once from one address are each logged in' % AT_ONCE,
                   all(a[0] == 302 and a[1].get('location', '').endswith('guarded.php') for a in answers),
                   repr(sorted(set((a[0], a[1].get('location', ''), a[2][:80]) for a in answers))))
        answers = self.crowd_logins(lambda i: 'wrong%d' % i, ['stranger%d' % i for i in range(AT_ONCE)])
        judged = [a for a in answers if a[0] == 302]
        refused = [a for a in answers if a[0] == 429 and 'Too many failed logins' in a[2]]
        self.check('of %d wrong guesses for as many names sent at once from one address at most %d are judged, the '
                   'others refused' % (AT_ONCE, 4 * LIMIT), 1 <= len(judged) <= 4 * LIMIT
                   and len(judged) + len(refused) == AT_ONCE,
                   '%d judged, %d refused: %r; the error log ends: %s'
                   % (len(judged), len(refused), sorted(set((a[0], a[2][:80]) for a in answers)), self.server_log()[-1200:]))
        status, _, body, _ = self.right_login('a/login.php', CROWD[0], 'crowdpass')
        self.check('then a member\'s right password from that address is refused too', status == 429,
                   '%s %s' % (status, body[:200]))

    def run(self):
        self.serve(self.counters_checks)

    def counters_checks(self):
        self.myisam_race()
        self.foreign_lock()
        self.named_lock(self.flat_file_checks)
        self.server_log_check(self.servers)

    def flat_file_checks(self):
        """The checks on the member files, which no lock of the MySQL store
        holds: they run while a login on it waits (named_lock)."""
        self.squatted()
        self.no_place()
        self.not_found()
        self.add_crowd()
        self.held_lock()
        self.crowd()

def main():
    folder, port = sys.argv[1], int(sys.argv[2])
    return run_in_work_folder('membership-counters-', lambda work: CountersSite(folder, port, work).run())


if __name__ == '__main__':
    sys.exit(main())
