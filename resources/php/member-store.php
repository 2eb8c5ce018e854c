<?php
// The MySQL store, and the operations on members that either store answers
// (find, list, add, update, delete, authenticate). The program puts it in
// place of its mark in membership.php.
   // ---- MySQL ---------------------------------------------------------------

   // The table name backquoted, or '' for a name that is not letters,
   // digits and "_".
   function MemberTableName($name)
   {
      return is_string($name) && preg_match('/^[A-Za-z0-9_]+\z/', $name) ? '`' . $name . '`' : '';
   }
   function MemberColumns($store)
   {
      $columns = array('username', 'password', 'email', 'fullname', 'active', 'code');
      for ($i = 1; $i <= MemberExtraCount($store); $i++)
      {
         $columns[] = 'extra' . $i;
      }
      return $columns;
   }
   // The connections a request keeps open while it holds places of
   // guesses on them (see MemberPlaceTake): the key of their server and
   // account (MemberConnectionKey) => array('db' => the connection,
   // 'places' => how many places it holds).
   function &MemberHeldConnections()
   {
      static $held = array();
      return $held;
   }
   function MemberConnectionKey($store)
   {
      return hash('sha256', json_encode(array((string)$store['server'], (string)$store['username'], (string)$store['password'], (string)$store['database'])));
   }
   // Closes a kept connection; the places it held are given up with it.
   function MemberConnectionDrop($key)
   {
      $held = &MemberHeldConnections();
      if (isset($held[$key]))
      {
         try
         {
            mysqli_close($held[$key]['db']);
         }
         catch (Throwable $ignored)
         {
         }
         unset($held[$key]);
      }
   }
   // Runs work($db, $table) on a connection; work's result, or 'error' when
   // the database fails (the details go to the error log). A connection
   // that the request keeps (see MemberHeldConnections) is used again;
   // keep: the connection is kept after work succeeded, for a place that
   // work took on it.
   function MemberDatabase($store, $work, $keep = false)
   {
      $table = MemberTableName(isset($store['table']) ? $store['table'] : '');
      if ($table === '')
      {
         error_log('The member table name may hold only letters, digits and "_".');
         return 'error';
      }
      $key = MemberConnectionKey($store);
      $held = &MemberHeldConnections();
      if (isset($held[$key]))
      {
         try
         {
            $result = $work($held[$key]['db'], $table);
            if ($keep && $result === 'ok')
            {
               $held[$key]['places']++;
            }
            return $result;
         }
         catch (Throwable $error)
         {
            error_log('The member database failed: ' . $error->getMessage());
            MemberConnectionDrop($key);
            return 'error';
         }
      }
      if (!function_exists('mysqli_connect'))
      {
         error_log('The member database needs the mysqli extension of PHP.');
         return 'error';
      }
      $server = (string)$store['server'];
      $port = 3306;
      if (preg_match('/^(\[[^\]]*\]|[^:]*):([0-9]{1,5})\z/', $server, $parts))
      {
         $server = trim($parts[1], '[]');
         $port = (int)$parts[2];
      }
      $db = false;
      try
      {
         mysqli_report(MYSQLI_REPORT_ERROR | MYSQLI_REPORT_STRICT);
         $db = mysqli_connect($server, (string)$store['username'], (string)$store['password'], (string)$store['database'], $port);
         mysqli_set_charset($db, 'utf8mb4');
         // A table that another connection holds (LOCK TABLES, a long
         // transaction of another account) refuses the request after a few
         // seconds, rather than keeping its visitor and its worker waiting
         // for as long as the server's default, a year.
         mysqli_query($db, 'SET SESSION lock_wait_timeout = ' . MemberLockSeconds() . ', innodb_lock_wait_timeout = ' . MemberLockSeconds());
         $result = $work($db, $table);
         if ($keep && $result === 'ok')
         {
            $held[$key] = array('db' => $db, 'places' => 1);
            return $result;
         }
         mysqli_close($db);
         return $result;
      }
      catch (Throwable $error)
      {
         error_log('The member database failed: ' . $error->getMessage());
         if ($db instanceof mysqli)
         {
            try
            {
               mysqli_close($db);
            }
            catch (Throwable $ignored)
            {
            }
         }
         return 'error';
      }
   }
   // Runs a prepared statement with the texts values bound; its result set
   // (for a SELECT) or true.
   function MemberStatement($db, $sql, $values)
   {
      $statement = mysqli_prepare($db, $sql);
      if (count($values) > 0)
      {
         $bound = array_values($values);
         mysqli_stmt_bind_param($statement, str_repeat('s', count($bound)), ...$bound);
      }
      mysqli_stmt_execute($statement);
      $result = mysqli_stmt_get_result($statement);
      $answer = $result === false ? mysqli_stmt_affected_rows($statement) : $result;
      mysqli_stmt_close($statement);
      return $answer;
   }
   function MemberRowRecord($store, $row)
   {
      $fields = array();
      foreach (MemberColumns($store) as $column)
      {
         $fields[] = isset($row[$column]) ? (string)$row[$column] : '';
      }
      $record = MemberRecordFromFields($fields, MemberExtraCount($store));
      $record['active'] = (int)$record['active'] === 0 ? '0' : '1';
      return $record;
   }

   // ---- Operations on either store -------------------------------------------

   function MemberIsFile($store)
   {
      return !isset($store['type']) || $store['type'] !== 'mysql';
   }
   // Every record whose field ('username' or 'email') is value, in the
   // store's order.
   function MemberFindAll($store, $field, $value, &$found)
   {
      $found = array();
      if ($field !== 'username' && $field !== 'email')
      {
         return 'error';
      }
      if (MemberIsFile($store))
      {
         // The file goes by run by run; only the lines that hold the value
         // at all are taken apart, and only the records found are kept.
         $index = $field === 'username' ? 0 : 2;
         $extras = MemberExtraCount($store);
         $status = MemberFileRead($store, function ($lines) use ($value, $index, $extras) {
            $records = array();
            foreach ($value === '' ? $lines : MemberLinesHolding($lines, $value) as $line)
            {
               $fields = MemberLineFields($line);
               if ($fields !== false && $fields[$index] === $value)
               {
                  $records[] = MemberRecordFromFields($fields, $extras);
               }
            }
            return $records;
         }, $found);
         return $status === 'ok' ? (count($found) > 0 ? 'ok' : 'notfound') : $status;
      }
      $rows = array();
      $status = MemberDatabase($store, function ($db, $table) use ($store, $field, $value, &$rows) {
         $result = MemberStatement($db, 'SELECT ' . implode(', ', MemberColumns($store)) . ' FROM ' . $table . ' WHERE ' . $field . ' = ?', array($value));
         while ($row = mysqli_fetch_assoc($result))
         {
            // The column's collation may take "BOB" or "bob " for "bob": a
            // name is the same text or another name, as in the flat file.
            $record = MemberRowRecord($store, $row);
            if ($record[$field] === $value)
            {
               $rows[] = $record;
            }
         }
         return 'ok';
      });
      $found = $rows;
      return $status === 'ok' ? (count($found) > 0 ? 'ok' : 'notfound') : $status;
   }
   // The member named username: the last such line of the file, the first
   // row of the table.
   function MemberFind($store, $username, &$record)
   {
      $record = null;
      $status = MemberFindAll($store, 'username', $username, $found);
      if ($status === 'ok')
      {
         $record = MemberIsFile($store) ? $found[count($found) - 1] : $found[0];
      }
      return $status;
   }
   // Every record of the store, in its order.
   function MemberList($store, &$records)
   {
      return MemberListPage($store, 0, -1, $records);
   }
   // The records of the store from the first-th on (counted from 0), most
   // of them at most (-1: all), in the store's order (the file's lines, the
   // table's user names); total: how many
   // records it holds. A page holds only the records it shows, whatever
   // the store's size.
   function MemberListPage($store, $first, $most, &$records, &$total = null)
   {
      $records = array();
      $total = 0;
      $first = max(0, (int)$first);
      $most = (int)$most;
      if (MemberIsFile($store))
      {
         return MemberFileRecords($store, $records, $first, $most, $total);
      }
      $rows = array();
      $counted = 0;
      $status = MemberDatabase($store, function ($db, $table) use ($store, $first, $most, &$rows, &$counted) {
         $result = MemberStatement($db, 'SELECT COUNT(*) FROM ' . $table, array());
         $row = mysqli_fetch_row($result);
         $counted = $row ? (int)$row[0] : 0;
         // In one order at every look, so that paging the list neither
         // shows a member twice nor skips one: the user name's, which
         // names one member and whose key serves the page.
         $result = MemberStatement($db, 'SELECT ' . implode(', ', MemberColumns($store)) . ' FROM ' . $table . ' ORDER BY username'
            . ($most >= 0 ? ' LIMIT ' . $first . ', ' . $most : ($first > 0 ? ' LIMIT ' . $first . ', 18446744073709551615' : '')), array());
         while ($row = mysqli_fetch_assoc($result))
         {
            $rows[] = MemberRowRecord($store, $row);
         }
         return 'ok';
      });
      $records = $rows;
      $total = $counted;
      return $status;
   }
   // Adds a member unless the user name is taken: 'ok', 'exists', 'missing'
   // or 'error'.
   function MemberAdd($store, $record)
   {
      $record = MemberCompleteRecord($record, MemberExtraCount($store));
      if ($record['username'] === '')
      {
         return 'error';
      }
      if (MemberIsFile($store))
      {
         $record['username'] = MemberFieldText($record['username']);
         return MemberFileChange($store, function ($lines) use ($record) {
            // At the end of the file, the new member's line.
            if ($lines === null)
            {
               return array(MemberRecordLine($record));
            }
            foreach (MemberLinesHolding($lines, $record['username'] . '|') as $line)
            {
               $fields = MemberLineFields($line);
               if ($fields !== false && $fields[0] === $record['username'])
               {
                  return 'exists';
               }
            }
            return $lines;
         });
      }
      $added = MemberDatabase($store, function ($db, $table) use ($store, $record) {
         $taken = MemberStatement($db, 'SELECT username FROM ' . $table . ' WHERE username = ?', array($record['username']));
         if (mysqli_fetch_row($taken))
         {
            return 'exists';
         }
         $values = array($record['username'], $record['password'], $record['email'], $record['fullname'], $record['active'] === '0' ? '0' : '1', $record['code']);
         foreach ($record['extra'] as $value)
         {
            $values[] = $value;
         }
         $columns = MemberColumns($store);
         try
         {
            MemberStatement($db, 'INSERT INTO ' . $table . ' (' . implode(', ', $columns) . ') VALUES (' . implode(', ', array_fill(0, count($columns), '?')) . ')', $values);
         }
         catch (mysqli_sql_exception $error)
         {
            // Another sign-up took the name in the meantime (a unique key).
            if ($error->getCode() == 1062)
            {
               return 'exists';
            }
            throw $error;
         }
         return 'ok';
      });
      // The first sign-up sets up the failed logins' table beside the
      // members'.
      if ($added === 'ok')
      {
         MemberCounterTableMake($store);
      }
      return $added;
   }
   // Sets the fields of changes ('password', 'email', 'fullname', 'active',
   // 'code', 'username', 'extra' => array) in every record whose field
   // ('username' or 'email') is value; count tells how many changed. Where
   // every such record holds the changes already, nothing is written: 'ok'
   // with count 0.
   function MemberUpdate($store, $field, $value, $changes, &$count = null)
   {
      $count = 0;
      if ($field !== 'username' && $field !== 'email')
      {
         return 'error';
      }
      $extras = MemberExtraCount($store);
      if (MemberIsFile($store))
      {
         $found = 0;
         $changed = 0;
         $status = MemberFileChange($store, function ($lines) use ($field, $value, $changes, $extras, &$found, &$changed) {
            if ($lines === null)
            {
               return $found === 0 ? 'notfound' : ($changed > 0 ? array() : 'ok');
            }
            $index = $field === 'username' ? 0 : 2;
            // A new user name must not be another member's.
            if (isset($changes['username']))
            {
               $renamed = MemberFieldText($changes['username']);
               foreach (MemberLinesHolding($lines, $renamed . '|') as $line)
               {
                  $fields = MemberLineFields($line);
                  if ($fields !== false && $fields[0] === $renamed && $fields[$index] !== $value)
                  {
                     return 'exists';
                  }
               }
            }
            foreach ($value === '' ? $lines : MemberLinesHolding($lines, $value) as $number => $line)
            {
               $fields = MemberLineFields($line);
               if ($fields === false || $fields[$index] !== $value)
               {
                  continue;
               }
               $record = MemberRecordFromFields($fields, $extras);
               // Fields beyond the known ones stay as they are.
               $beyond = array_slice($fields, 6 + $extras);
               foreach ($changes as $key => $new)
               {
                  if ($key === 'extra')
                  {
                     foreach ($new as $i => $text)
                     {
                        if ($i >= 0 && $i < $extras)
                        {
                           $record['extra'][$i] = (string)$text;
                        }
                     }
                  }
                  else if (array_key_exists($key, $record))
                  {
                     $record[$key] = (string)$new;
                  }
               }
               $found++;
               // A record that reads as it did stays as it was written.
               if (MemberRecordLine($record) !== MemberRecordLine(MemberRecordFromFields($fields, $extras)))
               {
                  $lines[$number] = MemberRecordLine($record) . (count($beyond) > 0 ? '|' . implode('|', $beyond) : '');
                  $changed++;
               }
            }
            return $lines;
         });
         $count = $status === 'ok' ? $changed : 0;
         return $status;
      }
      $affected = 0;
      $status = MemberDatabase($store, function ($db, $table) use ($store, $field, $value, $changes, $extras, &$affected) {
         $sets = array();
         $values = array();
         foreach ($changes as $key => $new)
         {
            if ($key === 'extra')
            {
               foreach ($new as $i => $text)
               {
                  if ($i >= 0 && $i < $extras)
                  {
                     $sets[] = 'extra' . ($i + 1) . ' = ?';
                     $values[] = (string)$text;
                  }
               }
            }
            else if (in_array($key, array('username', 'password', 'email', 'fullname', 'active', 'code'), true))
            {
               $sets[] = $key . ' = ?';
               $values[] = $key === 'active' ? ((string)$new === '0' ? '0' : '1') : (string)$new;
            }
         }
         $found = MemberStatement($db, 'SELECT COUNT(*) FROM ' . $table . ' WHERE ' . $field . ' = ?', array($value));
         $row = mysqli_fetch_row($found);
         if (!$row || (int)$row[0] === 0)
         {
            return 'notfound';
         }
         if (isset($changes['username']))
         {
            $taken = MemberStatement($db, 'SELECT username FROM ' . $table . ' WHERE username = ? AND ' . $field . ' <> ?', array((string)$changes['username'], $value));
            while ($row = mysqli_fetch_row($taken))
            {
               if ($row[0] === (string)$changes['username'])
               {
                  return 'exists';
               }
            }
         }
         if (count($sets) > 0)
         {
            $values[] = $value;
            try
            {
               // The rows changed: those that held every value already
               // are left alone by the server.
               $affected = (int)MemberStatement($db, 'UPDATE ' . $table . ' SET ' . implode(', ', $sets) . ' WHERE ' . $field . ' = ?', $values);
            }
            catch (mysqli_sql_exception $error)
            {
               if ($error->getCode() == 1062)
               {
                  return 'exists';
               }
               throw $error;
            }
         }
         return 'ok';
      });
      $count = $status === 'ok' ? $affected : 0;
      return $status;
   }
   // Removes every record of the member named username.
   function MemberDelete($store, $username)
   {
      if (MemberIsFile($store))
      {
         $removed = 0;
         return MemberFileChange($store, function ($lines) use ($username, &$removed) {
            if ($lines === null)
            {
               return $removed > 0 ? array() : 'notfound';
            }
            foreach (MemberLinesHolding($lines, $username . '|') as $number => $line)
            {
               $fields = MemberLineFields($line);
               if ($fields !== false && $fields[0] === $username)
               {
                  unset($lines[$number]);
                  $removed++;
               }
            }
            return $lines;
         });
      }
      return MemberDatabase($store, function ($db, $table) use ($username) {
         $removed = MemberStatement($db, 'DELETE FROM ' . $table . ' WHERE username = ?', array($username));
         return $removed > 0 ? 'ok' : 'notfound';
      });
   }
   // Whether username and password name an active member: 'ok' (fullname
   // then holds the member's full name), 'failed' or 'error'; member tells
   // whether the store holds the name at all. That is looked up whatever
   // the password (empty too), so that what a guess sends never decides
   // whether its count protects a member; only the empty name, which no
   // member has (MemberAdd refuses it), is looked up in no store. An old
   // digest that matches is replaced by a new hash.
   function MemberAuthenticate($store, $username, $password, &$fullname, &$member = null)
   {
      $fullname = '';
      $member = false;
      if ($username === '')
      {
         return 'failed';
      }
      $status = MemberFindAll($store, 'username', $username, $found);
      $member = count($found) > 0;
      if ($status === 'error')
      {
         return 'error';
      }
      return MemberAuthenticateFound($store, $username, $password, $found, $fullname);
   }
   // Whether password is that of an active member among found, the
   // records of username as MemberFindAll found them: 'ok' (fullname then
   // holds the member's full name) or 'failed'. An old digest that matches
   // is replaced by a new hash, in the store and in found.
   function MemberAuthenticateFound($store, $username, $password, &$found, &$fullname)
   {
      $fullname = '';
      if ($username === '')
      {
         return 'failed';
      }
      // An empty password is no member's, nor one with a NUL (bcrypt would
      // judge only what comes before it), and costs no hash: for a member
      // and for a name that is none alike.
      if (!is_string($password) || $password === '' || strpos($password, "\0") !== false)
      {
         return 'failed';
      }
      $admitted = false;
      $upgrade = false;
      foreach ($found as $record)
      {
         $old = false;
         if (MemberPasswordMatches($password, $record['password'], $old) && MemberIsActive($record))
         {
            $admitted = true;
            $upgrade = $upgrade || $old;
            $fullname = $record['fullname'];
            if (!MemberIsFile($store))
            {
               break;
            }
         }
      }
      if (!$admitted)
      {
         // As long as a right password takes, so that the answer's time
         // does not tell which names are members.
         if (count($found) === 0)
         {
            password_verify($password, '$2y$10$' . str_repeat('a', 53));
         }
         return 'failed';
      }
      if ($upgrade)
      {
         $hash = MemberHashPassword($password);
         if (MemberUpdate($store, 'username', $username, array('password' => $hash)) === 'ok')
         {
            foreach ($found as $number => $record)
            {
               $found[$number]['password'] = $hash;
            }
         }
         else
         {
            error_log('The member password of an old record could not be replaced by a new hash.');
         }
      }
      return 'ok';
   }
