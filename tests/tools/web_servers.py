"""The web servers a published site meets on real hosting, started for a
test from configuration files written into the test's own folder, on
127.0.0.1 only, each in process groups of its own (see process_groups):

  php             `php -S` as the user running the test (PHP owns every file)
  apache-all      Apache 2.4 with mod_php, AllowOverride All
  apache-none     the same, AllowOverride None
  apache-limited  the same, AllowOverride FileInfo AuthConfig Limit Indexes
  nginx           nginx with PHP-FPM

Apache, nginx and PHP-FPM's pool run as www-data (the test runs as root),
with folder listings on as many hosts have them, so that nothing of a site
relies on a server's defaults to keep a file to itself. PHP settings come as
a dict of ini names and values, set as the administrator's values.
"""
import os
import pwd
import time

import process_groups

KINDS = ('php', 'apache-all', 'apache-none', 'apache-limited', 'nginx')
OVERRIDES = {'apache-all': 'All', 'apache-none': 'None', 'apache-limited': 'FileInfo AuthConfig Limit Indexes'}
SERVER_USER = 'www-data'
MODULES = '/usr/lib/apache2/modules'
APACHE_MODULES = ('mpm_prefork', 'authz_core', 'authz_host', 'access_compat', 'mime', 'dir', 'autoindex', 'alias',
                  'env', 'headers', 'rewrite', 'setenvif')


def open_to_server(path):
    """The server's user may go through every folder above path (a test's
    temporary folders are the test user's own) and write into path."""
    os.chmod(path, 0o777)
    open_above(path)


def open_above(path):
    """The server's user may go through every folder above path."""
    parent = os.path.dirname(os.path.abspath(path))
    while parent != '/':
        mode = os.stat(parent).st_mode & 0o7777
        if mode & 0o005 != 0o005:
            os.chmod(parent, mode | 0o005)
        parent = os.path.dirname(parent)


def ini_value(value):
    text = str(value)
    return '"%s"' % text if any(c in text for c in ' ;=') else text


class Server:
    """A started server: its processes, its port, its logs."""

    def __init__(self, kind, port, processes, logs):
        self.kind = kind
        self.port = port
        self.processes = processes
        self.logs = logs

    def base_url(self):
        return 'http://127.0.0.1:%d/' % self.port

    def log_text(self):
        """What the server and PHP wrote to their logs so far."""
        text = ''
        for path in self.logs:
            if os.path.exists(path):
                with open(path, encoding='utf-8', errors='replace') as f:
                    text += f.read()
        return text

    def end(self):
        """Ends every process group; whether all of them ended."""
        ended = True
        for process in reversed(self.processes):
            ended = process_groups.end(process) and ended
        return ended


def _write(path, text):
    with open(path, 'w') as f:
        f.write(text)
    return path


def open_to_server_group(path, mode=0o775):
    """The owner's file or folder at path is the web server's to write, by
    its group, and no other account's, as the publish log tells the owner to
    open a folder the server writes (a folder of mode 777 would let every
    account move what PHP keeps there)."""
    os.chown(path, -1, pwd.getpwnam(SERVER_USER).pw_gid)
    os.chmod(path, mode)


def server_file(path):
    """A file the server's user may write (a log, a record of notices)."""
    open(path, 'a').close()
    os.chmod(path, 0o666)
    return path


def start(kind, site, work, ini, port=None, env=None, cli_args=(), workers=None, php_user=None, proxies=()):
    """Starts the server of kind on site (its document root) with its files
    in work; ini: PHP settings. cli_args: more arguments for `php -S`.
    workers: how many requests PHP runs at once (Apache's children, PHP-FPM's
    pool), when not the server's own number. php_user: the account PHP-FPM's
    pool runs as (nginx only; hosts that run each site's PHP as its owner),
    www-data when None. proxies: the addresses of the proxies in front of
    the server, whose X-Forwarded-For the server takes the visitor's address
    from (Apache's mod_remoteip, nginx's real_ip), as the README tells."""
    if kind not in KINDS:
        raise ValueError('unknown web server ' + kind)
    port = port or process_groups.free_port()
    os.makedirs(work, exist_ok=True)
    if kind == 'php':
        return _start_php(site, work, ini, port, env, cli_args)
    open_to_server(work)
    php_log = server_file(os.path.join(work, 'php-errors-%s.log' % kind))
    ini = dict(ini)
    ini.setdefault('error_log', php_log)
    ini.setdefault('log_errors', '1')
    if kind == 'nginx':
        return _start_nginx(site, work, ini, port, env, workers, php_user or SERVER_USER, proxies)
    if php_user and php_user != SERVER_USER:
        raise ValueError(kind + ' runs PHP as its own user')
    return _start_apache(kind, site, work, ini, port, env, workers, proxies)


def _start_php(site, work, ini, port, env, cli_args):
    args = ['php']
    for name, value in ini.items():
        args += ['-d', '%s=%s' % (name, value)]
    args += list(cli_args) + ['-S', '127.0.0.1:%d' % port, '-t', site]
    log = open(os.path.join(work, 'php-server.log'), 'w')
    process = process_groups.start(args, stdout=log, stderr=log, cwd=site, env=env)
    if not process_groups.wait_port(port, 30, process):
        process_groups.end(process)
        raise RuntimeError('php -S did not start')
    logs = [ini['error_log']] if 'error_log' in ini else []
    return Server('php', port, [process], logs + [os.path.join(work, 'php-server.log')])


def _start_apache(kind, site, work, ini, port, env, workers, proxies):
    error_log = os.path.join(work, 'apache-error.log')
    lines = ['ServerRoot "%s"' % work, 'PidFile "%s/apache.pid"' % work, 'Mutex file:%s default' % work,
             'DefaultRuntimeDir "%s"' % work, 'Listen 127.0.0.1:%d' % port, 'ServerName 127.0.0.1',
             'User %s' % SERVER_USER, 'Group %s' % SERVER_USER]
    for module in APACHE_MODULES:
        lines.append('LoadModule %s_module %s/mod_%s.so' % (module, MODULES, module))
    lines.append('LoadModule php_module %s/libphp8.2.so' % MODULES)
    if proxies:
        lines += ['LoadModule remoteip_module %s/mod_remoteip.so' % MODULES, 'RemoteIPHeader X-Forwarded-For',
                  'RemoteIPInternalProxy ' + ' '.join(proxies)]
    if workers:
        lines += ['StartServers %d' % workers, 'MinSpareServers 1', 'MaxSpareServers %d' % workers,
                  'MaxRequestWorkers %d' % workers, 'ServerLimit %d' % workers]
    else:
        lines += ['StartServers 2', 'MinSpareServers 2', 'MaxSpareServers 6', 'MaxRequestWorkers 12']
    lines += ['TypesConfig /etc/mime.types', 'ErrorLog "%s"' % error_log, 'LogLevel warn',
              'DocumentRoot "%s"' % site, 'DirectoryIndex index.html index.php',
              '<Directory />', '  AllowOverride None', '  Require all denied', '</Directory>',
              '<Directory "%s">' % site, '  Options Indexes FollowSymLinks', '  AllowOverride %s' % OVERRIDES[kind],
              '  Require all granted', '</Directory>',
              '<FilesMatch "\\.ph(ar|p|tml)$">', '  SetHandler application/x-httpd-php', '</FilesMatch>',
              '<FilesMatch "^\\.ht">', '  Require all denied', '</FilesMatch>',
              'LimitRequestBody 33554432']
    for name, value in ini.items():
        lines.append('php_admin_value %s %s' % (name, ini_value(value)))
    conf = _write(os.path.join(work, 'httpd.conf'), '\n'.join(lines) + '\n')
    log = open(os.path.join(work, 'apache-console.log'), 'w')
    process = process_groups.start(['apache2', '-f', conf, '-DFOREGROUND'], stdout=log, stderr=log, cwd=work,
                                   env=env)
    server = Server(kind, port, [process], [error_log, ini['error_log'], os.path.join(work, 'apache-console.log')])
    if not process_groups.wait_port(port, 30, process):
        text = server.log_text()
        server.end()
        raise RuntimeError('apache2 did not start: ' + text[-2000:])
    return server


def _start_nginx(site, work, ini, port, env, workers, php_user, proxies):
    socket_path = os.path.join(work, 'fpm.sock')
    fpm_log = os.path.join(work, 'fpm-error.log')
    pool = ['[global]', 'pid = %s/fpm.pid' % work, 'error_log = %s' % fpm_log, 'daemonize = no', '',
            '[site]', 'user = %s' % php_user, 'group = %s' % php_user, 'listen = %s' % socket_path,
            'listen.owner = %s' % SERVER_USER, 'listen.group = %s' % SERVER_USER, 'listen.mode = 0660',
            'pm = static', 'pm.max_children = %d' % (workers or 6), 'catch_workers_output = yes', 'decorate_workers_output = no',
            'clear_env = no']
    for name, value in ini.items():
        pool.append('php_admin_value[%s] = %s' % (name, ini_value(value)))
    fpm_conf = _write(os.path.join(work, 'php-fpm.conf'), '\n'.join(pool) + '\n')
    fpm_console = open(os.path.join(work, 'fpm-console.log'), 'w')
    fpm = process_groups.start(['php-fpm8.2', '-y', fpm_conf, '-F'], stdout=fpm_console, stderr=fpm_console,
                               cwd=work, env=env)
    error_log = os.path.join(work, 'nginx-error.log')
    for folder in ('body', 'fastcgi', 'proxy', 'uwsgi', 'scgi'):
        os.makedirs(os.path.join(work, 'nginx-' + folder), exist_ok=True)
    conf = '''daemon off;
master_process on;
worker_processes 2;
user %(user)s %(user)s;
pid %(work)s/nginx.pid;
error_log %(log)s warn;
events { worker_connections 128; }
http {
    include /etc/nginx/mime.types;
    default_type application/octet-stream;
    access_log off;
    client_body_temp_path %(work)s/nginx-body;
    fastcgi_temp_path %(work)s/nginx-fastcgi;
    proxy_temp_path %(work)s/nginx-proxy;
    uwsgi_temp_path %(work)s/nginx-uwsgi;
    scgi_temp_path %(work)s/nginx-scgi;
    client_max_body_size 32m;
%(real_ip)s    server {
        listen 127.0.0.1:%(port)d;
        server_name 127.0.0.1;
        root %(site)s;
        index index.html index.php;
        autoindex on;
        location ~ [^/]\\.php$ {
            try_files $uri =404;
            include /etc/nginx/fastcgi_params;
            fastcgi_param SCRIPT_FILENAME $document_root$fastcgi_script_name;
            fastcgi_pass unix:%(socket)s;
        }
    }
}
''' % {'user': SERVER_USER, 'work': work, 'log': error_log, 'port': port, 'site': site, 'socket': socket_path,
       'real_ip': ''.join('    set_real_ip_from %s;\n' % p for p in proxies)
       + ('    real_ip_header X-Forwarded-For;\n    real_ip_recursive on;\n' if proxies else '')}
    nginx_conf = _write(os.path.join(work, 'nginx.conf'), conf)
    console = open(os.path.join(work, 'nginx-console.log'), 'w')
    nginx = process_groups.start(['nginx', '-c', nginx_conf, '-p', work + '/', '-e', error_log],
                                 stdout=console, stderr=console, cwd=work, env=env)
    server = Server('nginx', port, [fpm, nginx],
                    [error_log, fpm_log, ini['error_log'], os.path.join(work, 'fpm-console.log'),
                     os.path.join(work, 'nginx-console.log')])
    end = time.time() + 30
    while not os.path.exists(socket_path) and time.time() < end and fpm.poll() is None:
        time.sleep(0.05)
    if not os.path.exists(socket_path) or not process_groups.wait_port(port, 30, nginx):
        text = server.log_text()
        server.end()
        raise RuntimeError('nginx or php-fpm did not start: ' + text[-2000:])
    return server
