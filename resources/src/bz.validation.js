/*
 * bz.validation: real-time validation of form fields with an info bubble.
 * Works with jQuery 1.7.2, 1.11.2 and 2.1.3.
 *
 * Published pages call, once per field, in their document-ready function:
 *
 *    $("#id").validate({
 *       required: true|false,
 *       type: 'text' | 'number' | 'email' | 'custom' | 'ajax' | 'checkbox' | 'radio' | 'select',
 *       param: <regular expression> (custom) | '<address>' (ajax),
 *       expr_min: '<' | '>' | '<=' | '>=' | '==' | '!=' | '',  value_min: '...',   (number)
 *       expr_max: ...,                                         value_max: '...',
 *       length_min: 'n', length_max: 'n',
 *       match_id: '<id of another field>', match_text: '...',
 *       disallowfirstchoice: true,                             (select)
 *       color_text, color_hint, color_error, color_border: '#RRGGBB',
 *       nohint: true|false, font_family, font_size ('13px'), font_weight, font_style,
 *       position: 'topleft' | 'topright' | 'centerright', offsetx: n, offsety: n,
 *       bubble_class: 'bubble' | 'bubbleleft' | 'tooltip',
 *       effect: 'none' | 'fade' | 'slide',
 *       error_text: '...'      (left out: "The entered value is invalid"; empty: the built-in message)
 *    });
 *
 * and the form's submit hook calls $.validate.form(form), which checks every
 * field of that form, shows the bubble of each invalid one and answers
 * whether the form may be sent.
 *
 * Behaviour:
 * - Each field gets a bubble element "<id>_bubble" (classes: bubble_class;
 *   inside "bubbleContent" and "bubbleArrow" with the lines "line10" ..
 *   "line1"), appended to the body. The hint is the field's title attribute
 *   (which is then removed, so the browser shows no tooltip of its own), or
 *   "Enter a value". Every text reaches the page through .text(), never as
 *   markup.
 * - The hint shows while the field has the focus (not with nohint). When the
 *   field loses the focus it is checked: an invalid value shows the bubble
 *   with the error text in the error colour, a valid one hides it. While an
 *   error shows, each key press checks again.
 * - A field that is not required and empty is valid (its other checks are
 *   skipped); a required empty field, an unticked required check box, a
 *   radio group without a choice and a list without a selection are not.
 * - AJAX check: the value is sent as GET <param>?field=<id>&value=<value>.
 *   The answer is the text "true" or "false", or JSON
 *   {"valid": true|false, "message": "..."}; a message in the answer is
 *   shown in place of error_text. A failed request counts as invalid. The
 *   last answer for a value is kept, so the same value is not asked again.
 *   A check still running when the form is submitted blocks that submit;
 *   when its answer arrives and every field is then valid, the form is
 *   submitted again.
 */
(function($)
{
   'use strict';

   var invalidText = 'The entered value is invalid';

   var defaults = {
      required: false,
      type: 'text',
      param: null,
      expr_min: '', value_min: '',
      expr_max: '', value_max: '',
      length_min: '', length_max: '',
      match_id: '', match_text: '',
      disallowfirstchoice: false,
      color_text: '#000000',
      color_hint: '#00FF00',
      color_error: '#FF0000',
      color_border: '#808080',
      nohint: false,
      font_family: 'Arial',
      font_size: '13px',
      font_weight: 'normal',
      font_style: 'normal',
      position: 'topleft',
      offsetx: 0,
      offsety: 0,
      bubble_class: 'bubble',
      effect: 'none',
      error_text: invalidText
   };

   var emailPattern = /^([0-9a-z]([-.\w]*[0-9a-z])*@(([0-9a-z])+([-\w]*[0-9a-z])*\.)+[a-z]{2,6})$/i;
   var numberPattern = /^[-+]?\d*\.?\d*$/;
   var fields = [];

   function builtInMessage(field)
   {
      var o = field.options;
      switch (o.type)
      {
      case 'checkbox': return 'Please tick this box.';
      case 'radio': return 'Please select one of the options.';
      case 'select': return 'Please select one of the options.';
      case 'email': return 'Please enter a valid email address.';
      case 'number': return 'Please enter a valid number.';
      default: return field.empty() ? 'Please enter a value.' : invalidText;
      }
   }

   function compare(value, operator, operand)
   {
      var a = parseFloat(value), b = parseFloat(operand);
      switch (operator)
      {
      case '<': return a < b;
      case '>': return a > b;
      case '<=': return a <= b;
      case '>=': return a >= b;
      case '==': return a == b;
      case '!=': return a != b;
      default: return true;
      }
   }

   function Field(element, options)
   {
      this.element = element;
      this.$el = $(element);
      this.id = element.id;
      this.options = $.extend({}, defaults, options || {});
      this.ajax = { value: null, valid: null, message: '', pending: null };
      this.errorShown = false;
      this.build();
      this.hook();
   }

   Field.prototype.value = function()
   {
      return this.$el.val() === null || this.$el.val() === undefined ? '' : String(this.$el.val());
   };

   Field.prototype.empty = function()
   {
      return this.value() === '';
   };

   Field.prototype.build = function()
   {
      var o = this.options;
      var hint = this.$el.attr('title');
      this.$el.removeAttr('title');
      this.hint = hint ? hint : 'Enter a value';
      $('#' + this.id + '_bubble').remove();
      var bubble = $('<div></div>').attr('id', this.id + '_bubble').addClass(String(o.bubble_class));
      bubble.css({ position: 'absolute', display: 'none', zIndex: 9999 });
      var content = $('<div class="bubbleContent"></div>').text(this.hint);
      content.css({
         color: o.color_text,
         borderColor: o.color_border,
         fontFamily: o.font_family,
         fontSize: o.font_size,
         fontWeight: o.font_weight,
         fontStyle: o.font_style
      });
      var arrow = $('<div class="bubbleArrow"></div>');
      for (var i = 10; i >= 1; i--)
         arrow.append($('<div></div>').addClass('line' + i).css('border-color', o.color_border));
      bubble.append(content).append(arrow);
      $('body').append(bubble);
      this.$bubble = bubble;
      this.$content = content;
      this.$arrow = arrow;
      this.paint(false);
   };

   Field.prototype.paint = function(error)
   {
      var colour = error ? this.options.color_error : this.options.color_hint;
      this.$content.css('background-color', colour);
      this.$arrow.children().css('background-color', colour);
      this.$bubble.toggleClass('bubbleError', !!error);
   };

   Field.prototype.place = function()
   {
      var o = this.options;
      var offset = this.$el.offset();
      var width = this.$el.outerWidth();
      var height = this.$bubble.outerHeight();
      var left = offset.left, top = offset.top;
      var narrow = o.bubble_class === 'bubble' ? 27 : 0;
      if (o.position === 'topright')
      {
         left = offset.left + width - narrow;
         top = offset.top - height - 10;
      }
      else if (o.position === 'centerright')
      {
         left = offset.left + width + 13;
      }
      else
      {
         left = offset.left - narrow;
         top = offset.top - height - 10;
      }
      this.$bubble.css({ left: (left + Number(o.offsetx || 0)) + 'px', top: (top + Number(o.offsety || 0)) + 'px' });
   };

   Field.prototype.show = function()
   {
      var o = this.options;
      // Measured while invisible, so the position knows the bubble's height.
      this.$bubble.css({ visibility: 'hidden', display: 'block' });
      this.place();
      this.$bubble.css({ visibility: 'visible' });
      if (this.$bubble.is(':animated'))
         this.$bubble.stop(true, true);
      if (o.effect === 'slide' && $.effects)
         this.$bubble.hide().show('slide', { direction: 'right' }, 500);
      else if (o.effect === 'fade')
         this.$bubble.hide().fadeIn(500);
      else
         this.$bubble.show();
   };

   Field.prototype.hide = function()
   {
      var self = this, o = this.options;
      var restore = function()
      {
         self.$content.text(self.hint);
         self.paint(false);
      };
      this.errorShown = false;
      if (!this.$bubble.is(':visible'))
      {
         restore();
         return;
      }
      if (o.effect === 'slide' && $.effects)
         this.$bubble.hide('slide', { direction: 'right' }, 500);
      else if (o.effect === 'fade')
         this.$bubble.fadeOut(500, restore);
      else
      {
         this.$bubble.hide();
         restore();
      }
   };

   Field.prototype.showHint = function()
   {
      if (this.options.nohint || this.errorShown)
         return;
      this.$content.text(this.hint);
      this.paint(false);
      this.show();
   };

   Field.prototype.showError = function(message)
   {
      this.$content.text(message);
      this.paint(true);
      if (!this.errorShown || !this.$bubble.is(':visible'))
         this.show();
      else
         this.place();
      this.errorShown = true;
   };

   // The message of the first failing check, '' when the value is valid, or
   // null while an AJAX answer is awaited.
   Field.prototype.check = function()
   {
      var o = this.options;
      var own = o.error_text ? String(o.error_text) : '';
      var value = this.value();
      var fail = function(field) { return own || builtInMessage(field); };

      if (o.type === 'checkbox')
         return o.required && !this.element.checked ? fail(this) : '';
      if (o.type === 'radio')
      {
         var name = this.$el.attr('name');
         var group = name ? $(this.element.form || document).find('input[type="radio"]').filter(function()
            { return this.name === name; }) : this.$el;
         return o.required && group.filter(':checked').length === 0 ? fail(this) : '';
      }
      if (o.type === 'select')
      {
         var index = this.element.selectedIndex;
         if (o.required && (index < 0 || index === undefined))
            return fail(this);
         if (o.disallowfirstchoice && index === 0)
            return fail(this);
         return '';
      }

      if (value === '')
         return o.required ? fail(this) : '';
      if (o.length_min !== '' && value.length < Number(o.length_min))
         return own || ('Please enter at least ' + o.length_min + ' characters.');
      if (o.length_max !== '' && value.length > Number(o.length_max))
         return own || ('Please enter at most ' + o.length_max + ' characters.');
      if (o.type === 'email' && !emailPattern.test(value))
         return fail(this);
      if (o.type === 'number')
      {
         if (!numberPattern.test(value) || isNaN(parseFloat(value)))
            return fail(this);
         if (!compare(value, o.expr_min, o.value_min) || !compare(value, o.expr_max, o.value_max))
            return fail(this);
      }
      if (o.type === 'custom' && o.param)
      {
         var pattern = o.param instanceof RegExp ? o.param : new RegExp(String(o.param));
         pattern.lastIndex = 0;
         if (!pattern.test(value))
            return fail(this);
      }
      if (o.match_id)
      {
         var other = document.getElementById(String(o.match_id));
         if (other && String($(other).val()) !== value)
            return o.match_text ? String(o.match_text) : 'The values do not match.';
      }
      if (o.type === 'ajax' && o.param)
         return this.checkRemote(value, fail(this));
      return '';
   };

   Field.prototype.checkRemote = function(value, failure)
   {
      var self = this, state = this.ajax;
      if (state.value === value && state.valid !== null)
         return state.valid ? '' : (state.message || failure);
      if (state.pending && state.value === value)
         return null;
      if (state.pending)
         state.pending.abort();
      state.value = value;
      state.valid = null;
      state.message = '';
      state.pending = $.ajax({
         url: String(self.options.param),
         type: 'GET',
         dataType: 'text',
         cache: false,
         data: { field: self.id, value: value }
      });
      state.pending.done(function(answer)
      {
         var valid = false, message = '';
         var text = $.trim(String(answer));
         if (text === 'true' || text === 'false')
            valid = text === 'true';
         else
         {
            try
            {
               var parsed = $.parseJSON(text);
               valid = !!(parsed && parsed.valid === true);
               message = parsed && parsed.message ? String(parsed.message) : '';
            }
            catch (e)
            {
               valid = false;
            }
         }
         state.valid = valid;
         state.message = message;
      }).fail(function(request, status)
      {
         if (status === 'abort')
            return;
         state.valid = false;
      }).always(function(request, status)
      {
         if (status === 'abort')
            return;
         state.pending = null;
         self.report();
         var form = self.element.form;
         if (form && $(form).data('bzResubmit'))
         {
            $(form).removeData('bzResubmit');
            if ($.validate.form(form))
               form.submit();
         }
      });
      return null;
   };

   // Checks the field and shows the outcome; true when it is valid.
   Field.prototype.report = function()
   {
      var message = this.check();
      if (message === null)
         return false;
      if (message === '')
      {
         this.hide();
         return true;
      }
      this.showError(message);
      return false;
   };

   Field.prototype.hook = function()
   {
      var self = this;
      var target = this.options.type === 'radio' && this.$el.attr('name') ?
         $(this.element.form || document).find('input[type="radio"]').filter(function()
            { return this.name === self.$el.attr('name'); }) : this.$el;
      target.bind('focus.bzvalidate', function() { self.showHint(); });
      target.bind('blur.bzvalidate', function() { self.report(); });
      target.bind('keyup.bzvalidate change.bzvalidate click.bzvalidate', function()
      {
         if (self.errorShown)
            self.report();
      });
   };

   $.fn.validate = function(options)
   {
      return this.each(function()
      {
         for (var i = 0; i < fields.length; i++)
         {
            if (fields[i].element === this)
            {
               fields[i].$el.unbind('.bzvalidate');
               fields[i].$bubble.remove();
               fields.splice(i, 1);
               break;
            }
         }
         fields.push(new Field(this, options));
      });
   };

   $.validate = {
      // Checks every field of the form; true when the form may be sent.
      form: function(form)
      {
         var valid = true, waiting = false;
         for (var i = 0; i < fields.length; i++)
         {
            var field = fields[i];
            if (field.element.form !== form && !$.contains(form, field.element))
               continue;
            var message = field.check();
            if (message === null)
               waiting = true;
            else if (message !== '')
            {
               field.showError(message);
               valid = false;
            }
            else
               field.hide();
         }
         if (waiting && valid)
            $(form).data('bzResubmit', true);
         return valid && !waiting;
      },
      fields: fields
   };
})(jQuery);
